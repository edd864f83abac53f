#include "data/save/SaveMgr.h"

#include "data/Player.h"
#include "data/save/SaveNotices.h"
#include "engine/core/Log.h"
#include "panels/rewards/Panel_GameTips_l.h"
#include "panels/rewards/Panel_Offline.h"
#include "panels/rewards/PendingRewards.h"
#include "town/rules/BossRules.h"

namespace Pelcro {

constexpr float kSavePeriod = 180;

Ref<SaveMgr> SaveMgr::Instance;

void SaveMgr::Init()
{
    if (!Instance)
        Instance = &World::Create("SaveMgr").Add<SaveMgr>();
}

void SaveMgr::SaveGameData()
{
    Player().FirstTimeLogin = false;
    CurrentTown().LastTimeLogin = GameTimeStamp();
    if (!s_AbsenceOpen)
        Player().PlayerOfflineTime = GameTimeStamp();
    PlayerDataMgr::SaveData();
    SaveNotices::ShowWaiting();
}

void SaveMgr::OnStart()
{
    // What the start found wrong with the save, now that it can be shown.
    SaveNotices::ShowWaiting();
    Repeat(kSavePeriod, kSavePeriod, SaveGameData);
}

void SaveMgr::OnFocus(bool focused)
{
    if (!Player().GameStart)
        return;
    if (!focused) {
        PendingRewards::PayAll();
        Panel_Offline::PayUnclaimed();
        Panel_GameTips_l::PayUnclaimed();
    }
    // Before the save, since closing the window brings no later one.
    APPStaticFunction::BossPos();
    if (focused)
        OnHandleOffLineTime();
    else
        SaveGameData();
    Log::Info("失去焦点");
    Log::Info("存档");
}

} // namespace Pelcro
