/*
 * Works out which tap the game is asking for and makes it as a real touch. Each helper answers
 * true only when it has tapped, so the chain in FollowGuidance stops at the first success and
 * makes at most one tap a call. DismissFrontPanel does the same for panels that ask for nothing.
 * FollowTutorialTo turns between the two, pausing after each round, until the step is reached or
 * patience runs out.
 */
#include "playtest/Guidance.h"

#include "engine/ui/Button.h"
#include "foundation/ui/UIMgr.h"
#include "playtest/Objects.h"
#include "playtest/Sight.h"
#include "town/GameMgr.h"
#include "tutorial/TutorialMgr.h"
#include "tutorial/guides/GuideCtrl.h"
#include "tutorial/guides/MapGuide.h"
#include "tutorial/guides/Panel_Guide.h"

#include <fmt/format.h>

namespace playtest {
namespace {

using namespace Pelcro;

constexpr double kReactionSeconds = 0.5;

// Answers false for an object that is null, dead or out of reach, where Game::Tap by object would
// throw, so that callers can try the next candidate. It does not pan the camera.
bool TapIfReachable(Game& game, const Ref<SceneObject>& object)
{
    const auto point = IsLive(object) ? FindTapPoint(*object) : std::nullopt;
    if (point)
        game.Tap(*point);
    return point.has_value();
}

bool TapGuidedControl(Game& game)
{
    if (!UIMgr::UIOpened<Panel_Guide>())
        return false;
    const Ref<GuideCtrl> mask = UIMgr::GetUI<Panel_Guide>()->Object().GetInChildren<GuideCtrl>();
    // A tap in the dark ends a guide that points at something which cannot be had yet.
    return TapIfReachable(game, IsLive(mask->Target) ? mask->Target : Ref(mask->Object()));
}

bool TapTownGuide(Game& game)
{
    const Ref<MapGuide> guide = GameMgr::GetCurrentMapGuide();
    return guide && TapIfReachable(game, guide->Object().Find("m_CenterBtn"));
}

// Every page of a comic has a button of this name.
bool TurnPage(Game& game)
{
    const Ref<SceneObject> comic = OnPanel("Panel_Comic");
    // Stops at the first button that takes a tap, so only one page is turned even if several pages
    // share the button's name.
    return comic && std::ranges::any_of(comic->GetAllInChildren<Button>(), [&game](const Ref<Button>& button) {
               return button->Object().Name() == "m_NextBtn" && TapIfReachable(game, button->Object());
           });
}

// The first that the panel shows. One that has no button to close it has only its main button; where that is a video's,
// the Golden Ticket has made it free.
Ref<SceneObject> WayOutOf(SceneObject& panel)
{
    // The order is the preference: buttons named for skipping and closing come before those that
    // confirm, build or play a video.
    constexpr std::string_view kWaysOut[] = {"Skip_Btn",         "Close_Btn",     "close_Btn",   "BtnClose_Btn",
                                             "ConfirmClose_Btn", "Dismiss_Btn",   "Confirm_Btn", "Build_Btn",
                                             "Video_Btn",        "WatchVideo_Btn"};
    for (const std::string_view name : kWaysOut)
        if (const Ref<SceneObject> button = panel.Find(name); IsLive(button))
            return button;
    return nullptr;
}

} // namespace

bool FollowGuidance(Game& game)
{
    return TapGuidedControl(game) || TapIfReachable(game, OnPanel("Panel_Dialog/Dialog_Btn")) ||
           TapIfReachable(game, OnPanel("Panel_BossDialog/Dialog_Btn")) ||
           TapIfReachable(game, OnPanel("Panel_Comic/Subtitle_Btn")) || TurnPage(game) || TapTownGuide(game);
}

bool DismissFrontPanel(Game& game)
{
    const std::vector<std::string> panels = PanelsOverHud();
    // Goes through the list from its end. A panel without a reachable way out is passed over and
    // the one before it is tried.
    return std::any_of(panels.rbegin(), panels.rend(),
                       [&game](const std::string& name) { return TapIfReachable(game, WayOutOf(*OnPanel(name))); });
}

void CloseFrontPanel(Game& game)
{
    // The answer is dropped on purpose: the wait follows whether or not anything was closed.
    DismissFrontPanel(game);
    game.Wait(kReactionSeconds);
}

void FollowTutorialTo(Game& game, int step, double patience)
{
    // A reference, so that the loop sees the step change while frames run.
    const Observable<int>& running = TutorialMgr::Instance().m_CurrentTutorialStep;
    for (const double start = World::Time(); running < step;) {
        if (World::Time() - start > patience)
            throw Failure(fmt::format("the tutorial is stuck at step {}", running.Get()));
        if (!FollowGuidance(game))
            DismissFrontPanel(game);
        const double due = World::Time() + kReactionSeconds;
        // Ends early once the step is reached, and otherwise after half a second of world time,
        // which gives the game time to react before the next tap. The total patience is checked
        // only between rounds.
        game.WaitUntil([&] { return running >= step || World::HasReached(due); }, patience);
    }
}

} // namespace playtest
