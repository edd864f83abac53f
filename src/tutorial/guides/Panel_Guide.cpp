/*
 * Points the player at one control with a round hole in a dark mask, a hand and, if wanted, a
 * speech box. The Init variants set these up, and EndGuide takes them down and ends the quest.
 */
#include "tutorial/guides/Panel_Guide.h"

#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/UIMgr.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/GuideCtrl.h"

namespace Pelcro {
namespace {

// The hand reaches this far from its fingertip, down and to the right unless the screen ends there.
constexpr Vec2 kHandReach{130, 150};

} // namespace

REGISTER_COMPONENT(Panel_Guide);

void Panel_Guide::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_CircleGuide, Hand_Skeleton);
}

void Panel_Guide::Init(Target targetImage, bool force)
{
    m_Dismissal.Clear();
    if (!force)
        Listen(m_CircleGuide->OnPointClickEvent, [this] { EndGuide(); }).AddTo(m_Dismissal);

    // Scrolling comes first, because the hole and the hand are placed where the target is now and
    // do not follow it.
    ScrollView::ScrollIntoView(targetImage);
    m_CircleGuide->Target = *targetImage;
    m_CircleGuide->Play();

    const Vec2 centre = targetImage->WorldRect().Centre();
    Hand_Skeleton->SetActive(true);
    Hand_Skeleton->SetAngle(0);
    // Mirrored where the hand would leave the screen: a centre at y = 100 is below 150, so the
    // hand points up from there instead of down.
    Hand_Skeleton->SetScale({centre.x + kHandReach.x > kScreenSize.x ? -1 : 1, centre.y < kHandReach.y ? -1 : 1});
    Hand_Skeleton->SetWorldPosition(centre);
}

void Panel_Guide::Init(Target targetImage, float rotate, bool force, bool hasHand)
{
    m_Guide = false;
    // This call shows the hand at angle 0, so the caller's choices must be applied after it.
    Init(targetImage, force);
    Hand_Skeleton->SetActive(hasHand);
    Hand_Skeleton->SetAngle(rotate);
}

void Panel_Guide::InitDialog(Target targetImage, Dialog dialog, bool guide, bool force, bool bySide, int pos)
{
    m_Guide = guide;
    Init(targetImage, force);
    const Rect target = targetImage->WorldRect();
    BlockClicksThen(kSettleSeconds, [=, dialog = std::move(dialog)] {
        // The box avoids the target plus a margin: for a target from (400, 300) to (500, 360), the
        // area from (270, 150) to (565, 435).
        UIMgr::ShowPanel<Panel_Dialog>({dialog, {}, guide, bySide, pos})
            ->KeepClearOf({target.min - kHandReach, target.max + kHandReach / 2.0f});
    });
}

void Panel_Guide::EndGuide()
{
    // A speech box that was not opened as part of the guide stays up.
    if (std::exchange(m_Guide, false))
        UIMgr::HideUI<Panel_Dialog>();
    TutorialMgr::Instance().EndQuest();
    Close();
}

void Panel_Guide::EndIfOpen()
{
    if (UIMgr::UIOpened<Panel_Guide>())
        UIMgr::GetUI<Panel_Guide>()->EndGuide();
}

void Panel_Guide::OnHide()
{
    m_Dismissal.Clear();
}

} // namespace Pelcro
