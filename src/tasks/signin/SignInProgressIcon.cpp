/*
 * Runs one milestone of the sign-in count: an icon that shakes when its reward can be taken, and
 * otherwise opens or closes a bubble with the reward's details. Init reads the milestone's row and
 * ties the look to two watched values, m_IsReady for the shake and m_IsOn for the claimed picture.
 * The watcher on LoginReward sets them, and a tap on a ready icon changes both before it pays.
 */
#include "tasks/signin/SignInProgressIcon.h"

#include "data/Player.h"
#include "data/tables/TaskTables.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/rewards/IsAwardShow.h"
#include "tasks/signin/Panel_SignIn.h"

namespace Pelcro {
namespace {

constexpr float kShakeAngle = 10;
constexpr float kSwingSeconds = 0.08f;

} // namespace

REGISTER_COMPONENT(SignInProgressIcon);

void SignInProgressIcon::Describe(Fields& fields)
{
    BIND(fields, m_ImageOff, m_ImageOn, m_Image, m_Button, m_Text);
    BIND(fields, m_Detail, m_Diamond, m_Gold, m_DiamondText, m_GoldText);
}

void SignInProgressIcon::Init(int index)
{
    // Drops the former watchers and listener, so that after a second Init one tap is not handled
    // twice.
    m_Watches.Clear();
    const LoginReward_Property& milestone = *LoginReward_Data::GetLoginReward_DataByID(index);
    m_Index = index;
    m_Count = milestone.count;
    m_Type = milestone.type;
    m_Value = milestone.number;

    m_Text->SetText(std::to_string(m_Count));
    m_Detail->SetActive(false);
    m_Diamond->SetActive(m_Type == Currency::Diamond);
    m_Gold->SetActive(m_Type == Currency::Gold);
    for (const Ref<Text>& label : {m_DiamondText, m_GoldText})
        label->SetText(std::to_string(m_Value));

    Watch(Player().LoginReward, [this](int daysSigned) {
        // A LoginRewardCount that has reached m_Count marks the milestone as claimed. With m_Count
        // at 5 and a LoginRewardCount of 0, 4 days signed leave the icon still and the fifth makes
        // it ready.
        if (Player().LoginRewardCount < m_Count)
            m_IsReady = daysSigned >= m_Count;
        else
            m_IsOn = true;
    }).AddTo(m_Watches);
    Watch(m_IsReady, [this](bool isReady) { ShowReady(isReady); }).AddTo(m_Watches);
    Watch(m_IsOn, [this](bool isOn) { ShowClaimed(isOn); }).AddTo(m_Watches);
    Listen(m_Button->Clicked, [this] { OnTap(); }).AddTo(m_Watches);
}

void SignInProgressIcon::ShowReady(bool isReady)
{
    // The shake loops for ever, so it has to be killed here. Levelling the icon keeps an idle one
    // from staying tilted and lets a new swing start from 0.
    m_Tween.Kill();
    m_Image->Object().SetAngle(0);
    if (isReady)
        m_Tween =
            TweenRotate(m_Image, kShakeAngle, kSwingSeconds).Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

void SignInProgressIcon::ShowClaimed(bool isOn)
{
    m_Image->SetSprite(isOn ? m_ImageOn : m_ImageOff);
    m_Button->SetEnabled(!isOn);
}

void SignInProgressIcon::OnTap()
{
    PlaySound(Sounds::kClick);
    if (m_IsReady) {
        UIMgr::GetUI<Panel_Menu>()->RedDotShow(RedDot::redDotSignin, false);
        // Through the watchers this swaps the picture and disables the button, and clearing
        // m_IsReady stops the shake and keeps another tap from paying.
        m_IsOn = true;
        m_IsReady = false;
        return GetReward();
    }
    // This icon's own bubble is spared, or the toggle below would find it closed each time and a
    // tap could never close it.
    if (const auto calendar = UIMgr::GetUI<Panel_SignIn>())
        calendar->HideOthers(m_Index);
    m_Detail->SetActive(!m_Detail->IsActive());
}

void SignInProgressIcon::HideDetail(int index)
{
    // The index names the icon to spare, not the one to close.
    if (index != m_Index)
        m_Detail->SetActive(false);
}

void SignInProgressIcon::GetReward()
{
    if (m_Type == Currency::Diamond)
        UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::diamond, m_Value);
    else if (m_Type == Currency::Gold)
        UIMgr::ShowPanel<IsAwardShow>()->MySHow(ExpType::gold, m_Value);
}

} // namespace Pelcro
