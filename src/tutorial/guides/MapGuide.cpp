#include "tutorial/guides/MapGuide.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/ui/UIMgr.h"
#include "foundation/ui/widgets/ScreenToWorldMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "town/GameMgr.h"
#include "town/camera/TargetFocus.h"
#include "tutorial/guides/GuideCtrl.h"

namespace Pelcro {
namespace {

// So that the tap which brought the guide up cannot also answer it.
constexpr float kButtonDelay = 1;

void ShowMenuButtons(bool show)
{
    if (const Ref<Panel_Menu> menu = UIMgr::GetUI<Panel_Menu>())
        menu->ShowAllBtn(show);
}

} // namespace

REGISTER_COMPONENT(MapGuide);

void MapGuide::Describe(Fields& fields)
{
    BIND(fields, m_CircleGuide, m_CenterBtn);
}

void MapGuide::OnCreate()
{
    Listen(m_CenterBtn->Clicked, [this] {
        // A copy, since the panel that it opens may end the guide.
        if (const Action action = ClickAction)
            action();
        EndGuide();
    });
}

void MapGuide::Init(Target targetImage, Action action, bool force)
{
    m_ThisGuide.Clear();
    SetActive(true);
    GameMgr::m_OnMapGuide = true;
    ShowMenuButtons(false);
    // The customers' labels are on the screen's canvas, where they would stand over the darkness and the hand.
    m_Labels = ScreenToWorldMgr::Instance();
    m_Labels->ShowLabels(false);

    ClickAction = std::move(action);
    if (!force)
        Listen(m_CircleGuide->OnPointClickEvent, [this] { EndGuide(); }).AddTo(m_ThisGuide);
    m_CircleGuide->Target = *targetImage;
    m_CircleGuide->Play();

    const Rect hole = Object().WorldTransform().Inverse().Bounds(targetImage->WorldRect());
    m_CenterBtn->Object().SetLocalPosition(hole.Centre());
    m_CenterBtn->Object().SetSize(hole.Size());
    m_CenterBtn->SetActive(false);
    After(kButtonDelay, [this] { m_CenterBtn->SetActive(true); }).AddTo(m_ThisGuide);
}

void MapGuide::EndGuide()
{
    ClickAction = nullptr;
    TargetFocus::Instance().ClearFocus();
    ShowMenuButtons(true);
    SetActive(false);
}

void MapGuide::EndIfShown()
{
    if (const Ref<MapGuide> guide = GameMgr::GetCurrentMapGuide(); guide && guide->IsActive())
        guide->EndGuide();
}

void MapGuide::OnDisable()
{
    m_ThisGuide.Clear();
    GameMgr::m_OnMapGuide = false;
    if (m_Labels)
        m_Labels->ShowLabels(true);
}

} // namespace Pelcro
