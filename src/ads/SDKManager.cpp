/*
 * Passes rewarded videos to two networks in turn and pays out the reward when one reports success.
 * A caller sets rewardAction first and then calls ShowRewardAD; the result comes back through
 * ShowRewardSucc or ShowRewardFail. IsAwake has to run before events can reach eventAnalytics.
 */
#include "ads/SDKManager.h"

#include "ads/SponsorCard.h"
#include "ads/services/FirstADSManager.h"
#include "ads/services/SecondADSManager.h"
#include "data/Player.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/services/SponsorNetwork.h"

namespace Pelcro {
namespace {

template <class Source>
Source Other(Source source)
{
    return source == Source::First ? Source::Second : Source::First;
}

} // namespace

void SDKManager::IsAwake()
{
    Object().KeepAcrossScenes();
    eventAnalytics = std::make_unique<EventAnalytic>();
    SponsorNetwork::SetPresenter(SponsorCard::Present);
    FirstADSManager::Instance().Sign();
    SecondADSManager::Instance().Sign();
}

bool SDKManager::IsRewardLoadedSpare()
{
    return FirstADSManager::Instance().IsRewardLoaded();
}

bool SDKManager::IsRewardLoaded() const
{
    return adRewardType == E_ADREWARD_SOURCE::First ? FirstADSManager::Instance().IsRewardLoaded()
                                                    : SecondADSManager::Instance().IsRewardLoaded();
}

void SDKManager::ShowRewardAD()
{
    Log::Info(Format("SDKManager: it is the turn of network {0}", adRewardType));
    // The turn passes on at once, whichever network ends up showing the video.
    const E_ADREWARD_SOURCE source = std::exchange(adRewardType, Other(adRewardType));
    // On the first network's turn the second is not asked. On the second's turn, the first steps
    // in only if ShowRewardAD returns false.
    if (source == E_ADREWARD_SOURCE::First || !SecondADSManager::Instance().ShowRewardAD())
        FirstADSManager::Instance().ShowRewardAD();
}

void SDKManager::ShowRewardSucc()
{
    ++Player().AdsNumTotal;
    // Emptied before it runs, so a reward is paid once, and one that starts another video can
    // store a new action.
    if (const Action reward = std::exchange(rewardAction, nullptr))
        Log::Catching("a video's reward", reward);
    Log::Info("SDKManager>>通知游戏激励视频播放成功");
}

void SDKManager::ShowRewardFail()
{
    Log::Info("SDKManager>>通知游戏激励视频播放失败");
}

bool SDKManager::IsInsertLoaded() const
{
    return false;
}

void SDKManager::ShowInsertAD()
{
    Log::Info(Format("SDKManager: network {0} has no interstitial to show", adInserType));
    adInserType = Other(adInserType);
}

void SDKManager::SendEvent(const std::string& eventName, const std::string& eventValue)
{
    Log::Info(Format("开始广播事件:::键=>{0},,,,,,,,值=>{1}", eventName, eventValue));
    // Null until IsAwake has run; until then an event is just logged.
    if (eventAnalytics)
        eventAnalytics->Emit(eventName, eventValue);
}

} // namespace Pelcro
