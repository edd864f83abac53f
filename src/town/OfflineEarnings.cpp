// The save manager's side that needs a town: what the shops earned while the player was away.

#include "data/save/SaveMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/TimeHelp.h"
#include "panels/rewards/Panel_Offline.h"
#include "town/DataMgr.h"
#include "town/rules/ManagerRules.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

// An empty town earns a seventh of what a tended one does.
constexpr int kAbsenceDivisor = 7;

BigInt EarningsFor(int secondsAway)
{
    const Level_Property& level = PlayerLevelRow();
    const BigInt perMinute = (Hub().GetEarnPerMinute() + APPStaticFunction::NpcManagerOffGodd()) / kAbsenceDivisor;
    const float minutes = static_cast<float>(std::min(secondsAway, level.offlineTime)) / 60;
    return APPStaticFunction::BigMultiply(perMinute, minutes * level.offlineRatio);
}

} // namespace

int SaveMgr::GetPlayerOfflineSceonds()
{
    s_AbsenceOpen = false;
    const DateTime now = GameTimeStamp();
    const DateTime since = std::min(std::exchange(Player().PlayerOfflineTime, now), now);
    const int seconds = TimeHelp::DiffSecondByTwoDateTime(now, since);
    Log::Info(Format("离线时间:{0}", seconds));
    return seconds;
}

void SaveMgr::OnHandleOffLineTime()
{
    // Between two towns the absence stays open, and the HUD of the next one comes back for it.
    if (!GameMgr::GetCurrentDataMgr()) {
        s_AbsenceOpen = true;
        return;
    }
    Panel_Offline::OfferKept();
    if (const int seconds = GetPlayerOfflineSceonds(); seconds > Constants().offlineTimeLimit) {
        if (const BigInt reward = EarningsFor(seconds); reward > 0)
            Panel_Offline::Offer(reward, seconds);
    }
    SaveGameData();
}

} // namespace Pelcro
