/*
 * Turns the bot's wishes into taps and swipes, and lets the game run on after them. Both forms of
 * Open end in Tap, which pans or scrolls until the object can be reached and throws Hindrance when
 * its tries run out. Time passes mostly through Wait, which also calls the bot's callback.
 */
#include "playtest/bot/Hands.h"

#include "engine/ui/ScrollView.h"
#include "playtest/Objects.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

namespace playtest {
namespace {

constexpr double kSecondsAfterTap = 0.4;
// Longer than a reward's flight, during which the game takes no touches.
constexpr int kReachTries = 12;
constexpr double kSecondsBetweenTries = 0.25;
// Of a list's height.
constexpr float kLongestSwipe = 0.7f;

} // namespace

void Hands::Tap(Target object)
{
    const Ref<SceneObject> aimed = *object;
    // Taken before the waiting starts, because the object may be gone by the time the message
    // needs its path.
    const std::string path = aimed->Path();
    for (int tries = 0; tries < kReachTries; ++tries) {
        // The camera has moved, so a frame passes before a tap point is looked for.
        if (aimed && PanTo(*aimed))
            m_Game.Step();
        if (IsLive(aimed)) {
            if (const std::optional<Vec2> point = FindTapPoint(*aimed)) {
                m_Game.Tap(*point);
                return Wait(kSecondsAfterTap);
            }
            ScrollTo(*aimed);
        }
        Wait(kSecondsBetweenTries);
    }
    throw Hindrance(fmt::format("{} is {}", path, IsLive(aimed) ? DescribeObstacle(*aimed) : "hidden or grey"));
}

void Hands::Tap(std::string_view path)
{
    const Ref<SceneObject> object = OnPanel(path);
    if (!object)
        throw Hindrance(fmt::format("{} is not showing", path));
    Tap(object);
}

void Hands::Open(std::string_view panel, Target door)
{
    if (OnPanel(panel))
        return;
    const std::string path = door->Path();
    Tap(door);
    // Tap has waited 0.4 seconds by now; a panel that takes longer to show counts as not opened.
    if (!OnPanel(panel))
        throw Hindrance(fmt::format("{} did not open {}", path, panel));
}

void Hands::Open(std::string_view panel, std::string_view menuButton)
{
    if (OnPanel(panel))
        return;
    if (IsLive(OnPanel("Panel_Menu/GridOn_Btn")))
        Tap("Panel_Menu/GridOn_Btn");
    const Ref<SceneObject> button = OnPanel(fmt::format("Panel_Menu/{}", menuButton));
    if (!button)
        throw Hindrance(fmt::format("{} is not showing", menuButton));
    Open(panel, button);
}

void Hands::Wait(double seconds)
{
    // Rounds to whole frames: at 60 frames a second, 0.4 seconds are 24 steps.
    for (auto frames = std::llround(seconds * Application::kFrameRate); frames > 0; --frames) {
        m_Game.Step();
        m_OnFrame();
    }
}

// One swipe of the list that the object is in, if it lies beyond the list's ends.
void Hands::ScrollTo(const SceneObject& object)
{
    const Ref<ScrollView> list = object.GetInParent<ScrollView>();
    if (!list)
        return;
    const Rect window = ScreenRect(list->Object());
    const Vec2 place = ScreenRect(object).Centre();
    if (window.Contains(place) || !FindTapPoint(list->Object()))
        return;
    const float longest = window.Size().y * kLongestSwipe;
    // In a window 1000 high with its centre at 500, an object at -400 is 900 away. That is cut to
    // 700, so the finger goes from 150 to 850; the next try swipes again if need be.
    const Vec2 half{0, std::clamp(window.Centre().y - place.y, -longest, longest) / 2};
    m_Game.Drag(window.Centre() - half, window.Centre() + half);
}

} // namespace playtest
