#include "playtest/Guidance.h"

#include "engine/ui/Button.h"
#include "foundation/ui/UIMgr.h"
#include "playtest/Objects.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/GuideCtrl.h"
#include "tutorial/guides/Panel_Guide.h"

#include <fmt/format.h>

#include <span>

namespace playtest {
namespace {

using namespace Pelcro;

constexpr double kReactionSeconds = 0.5;

bool TapIfReachable(Game& game, const Ref<SceneObject>& object)
{
    const auto point = object && object->IsActiveInHierarchy() ? FindTapPoint(*object) : std::nullopt;
    if (point)
        game.Tap(*point);
    return point.has_value();
}

bool TapButtonNamed(Game& game, std::span<const std::string_view> names)
{
    for (const std::string_view name : names)
        for (const Ref<Button>& button : World::Root().GetAllInChildren<Button>())
            if (button->Object().Name() == name && button->IsUsable() && TapIfReachable(game, button->Object()))
                return true;
    return false;
}

bool TapGuidedControl(Game& game)
{
    return UIMgr::UIOpened<Panel_Guide>() &&
           TapIfReachable(game, UIMgr::GetUI<Panel_Guide>()->Object().GetInChildren<GuideCtrl>()->Target);
}

// Closes the frontmost panel.
bool Dismiss(Game& game)
{
    constexpr std::string_view kWaysOut[] = {"Close_Btn", "close_Btn", "ConfirmClose_Btn", "Confirm_Btn", "Build_Btn"};
    return TapButtonNamed(game, kWaysOut);
}

} // namespace

bool FollowGuidance(Game& game)
{
    constexpr std::string_view kWaysOn[] = {"Dialog_Btn", "Subtitle_Btn", "m_NextBtn", "m_CenterBtn"};
    return TapGuidedControl(game) || TapButtonNamed(game, kWaysOn);
}

void CloseFrontPanel(Game& game)
{
    Dismiss(game);
    game.Wait(kReactionSeconds);
}

void FollowTutorialTo(Game& game, int step, double patience)
{
    const Observable<int>& running = TutorialMgr::Instance().m_CurrentTutorialStep;
    for (const double start = World::Time(); running < step;) {
        if (World::Time() - start > patience)
            throw Failure(fmt::format("the tutorial is stuck at step {}", running.Get()));
        if (!FollowGuidance(game))
            Dismiss(game);
        const double due = World::Time() + kReactionSeconds;
        game.WaitUntil([&] { return running >= step || World::HasReached(due); }, patience);
    }
}

} // namespace playtest
