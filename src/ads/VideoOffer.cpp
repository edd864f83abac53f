/*
 * Gives a panel's reward either for a video or for the ad-free perk. Request decides by
 * CurrentState, which is worked out anew from the save, the perk's table row and its cooldown.
 * Refresh brings the widgets and m_State in line whenever one of the values watched in Init
 * changes.
 */
#include "ads/VideoOffer.h"

#include "ads/store/Panel_AdsFree.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/TimeHelp.h"
#include "foundation/ui/UIMgr.h"
#include "town/CDMgr.h"
#include "town/GameMgr.h"

namespace Pelcro {

bool PlayVideoOrWarn(Target panel, RewardSceneID scene, Action reward)
{
    // When this returns false the reward has been moved away and dropped, so it will not run
    // later.
    if (VideoController::Instance().PlayRewardVideo(std::move(reward), scene))
        return true;
    GameMgr::ShowAdWarning(panel);
    Log::Info("视频未准备好！");
    return false;
}

REGISTER_COMPONENT(VideoOffer);

void VideoOffer::Describe(Fields& fields)
{
    BIND(fields, AdsFree_Btn, AdsFree_Obj);
}

void VideoOffer::Init(const Terms& terms)
{
    // Set first, because the callbacks registered below read it.
    m_Terms = terms;
    Watch(Player().AdsFree, [this] { Refresh(); });
    Watch(CDMgr::GetCDNum(TimerName::AdFreePerk(terms.perk)), [this] { Refresh(); });
    Watch(Player().AdsNumTotal,
          [this](int watched) { AdsFree_Btn->SetActive(watched >= Constants().adsfreeActiveTiming); });
    Listen(AdsFree_Btn->Clicked, [] { UIMgr::ShowPanel<Panel_AdsFree>(); });
}

void VideoOffer::Request(Action reward, RewardSceneID scene)
{
    if (CurrentState() != PerkState::Ready) {
        PlayVideoOrWarn(Object().GetInParent<UIBase>(), scene, Guarded(std::move(reward)));
        return;
    }
    const int cooldown = IAPVip_Data::GetIAPVip_DataByID(m_Terms.perk)->value;
    // The cooldown starts before the reward runs, so the perk is already in use by then.
    CDMgr::AddCDLength(TimerName::AdFreePerk(m_Terms.perk), static_cast<float>(cooldown));
    reward();
}

void VideoOffer::SetStripLocked(bool locked)
{
    m_StripLocked = locked;
    Refresh();
}

PerkState VideoOffer::CurrentState() const
{
    // The pack and an enabled table row are both needed; a cooldown does not count without them.
    if (!Player().AdsFree || !IAPVip_Data::GetIAPVip_DataByID(m_Terms.perk)->IsEnabled())
        return PerkState::Off;
    return CDMgr::IsRunning(TimerName::AdFreePerk(m_Terms.perk)) ? PerkState::CoolingDown : PerkState::Ready;
}

void VideoOffer::Refresh()
{
    const PerkState state = CurrentState();
    const bool owned = state != PerkState::Off;
    AdsFree_Btn->SetInteractable(!owned && !m_StripLocked);
    AdsFree_Obj->SetActive(owned);
    if (m_Terms.icon)
        m_Terms.icon->SetActive(!owned);
    // Without the perk, the button and label are left as the panel set them.
    if (owned && m_Terms.button)
        m_Terms.button->SetInteractable(state == PerkState::Ready);
    if (owned && m_Terms.label) {
        const float wait = CDMgr::GetCDNum(TimerName::AdFreePerk(m_Terms.perk));
        m_Terms.label->SetText(state == PerkState::Ready ? LanguageMgr::GetTranstion(m_Terms.readyCaption)
                                                         : TimeHelp::CoverNumberToTimer(wait, false));
    }
    // Assigned last, so that a panel watching State() finds the widgets already up to date.
    m_State = state;
}

} // namespace Pelcro
