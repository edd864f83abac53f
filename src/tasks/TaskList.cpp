/*
 * Orders rows by their place among their siblings, where the front-most one is drawn last and so
 * stands at the end of the list.
 */
#include "tasks/TaskList.h"

#include "engine/motion/Tween.h"
#include "engine/ui/ScrollView.h"

namespace Pelcro {
namespace TaskList {
namespace {

constexpr float kShrinkSeconds = 0.2f;
constexpr float kNearTop = 0.9f;

} // namespace

void Place(SceneObject& row, bool isClaimable, bool isDone)
{
    if (isDone)
        row.MoveToFront();
    else if (isClaimable)
        row.SetSiblingIndex(0);
}

void SendToEnd(SceneObject& row)
{
    // Stops a shrink that is still running, so that two of them never work on one row.
    KillTweens(row);
    TweenScale(row, 0, kShrinkSeconds).Ease(Ease::Linear).Then([&row] {
        row.MoveToFront();
        row.SetScale(1);
    });
}

void Rewind(ScrollView& list)
{
    if (list.VerticalPosition() < kNearTop)
        list.ScrollToStart();
}

} // namespace TaskList
} // namespace Pelcro
