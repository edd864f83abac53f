/*
 * Keeps one offset along the scrolling axis and places the content from it. Drags change the
 * offset and measure a speed; once the finger lets go, the update spends that speed and pulls any
 * overshoot back. Jumps, the wheel among them, stop all motion first. While nothing moves,
 * arranging clamps the offset, so content that shrinks cannot stay scrolled past its end.
 * Positions read or set from outside refresh the layout beforehand, since the range depends on
 * current sizes.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Shapes.h"

namespace engine {
namespace {

// The shares of a glide's speed and of an overshoot that are left after a second.
constexpr float kGlideLeft = 0.05f;
constexpr float kOvershootLeft = 1e-5f;
constexpr float kRestingSpeed = 10;
// Past an end the content follows the finger less and less, and not at all at this distance.
constexpr float kLongestPull = 160;
constexpr float kPixelsPerNotch = 90;
constexpr float kThumbWidth = 8;
constexpr float kThumbGap = 5;
constexpr float kShortestThumb = 48;

} // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Bind("horizontal", m_Horizontal);
    fields.Bind("thumb", m_Thumb);
    if (fields.IsLoading() && Object().ChildCount() == 0)
        fields.Fail("needs a child to scroll");
}

float ScrollView::Range() const
{
    return std::max((Content().Size() - Object().Size())[Axis()], 0.0f);
}

float ScrollView::VerticalPosition()
{
    RefreshLayout(this);
    return Range() > 0 ? 1 - m_Offset / Range() : 0;
}

void ScrollView::SetVerticalPosition(float position)
{
    RefreshLayout(this);
    JumpTo((1 - position) * Range());
}

void ScrollView::JumpTo(float offset)
{
    // Clearing m_Moving before Arrange makes it clamp the offset, so callers may pass one that is
    // out of range.
    m_Offset = offset;
    m_Velocity = 0;
    m_Moving = false;
    Arrange();
}

void ScrollView::ScrollIntoView(Target object)
{
    Ref<SceneObject> top = *object;
    while (top->Parent())
        top = top->Parent();
    // The refresh starts at the topmost ancestor because Show compares the world places of the
    // view and the object, and any layout above either can move them.
    RefreshLayout(top);
    if (const Ref<ScrollView> view = object->GetInParent<ScrollView>())
        view->Show(*object);
}

void ScrollView::Show(const SceneObject& object)
{
    const Rect view = Object().LocalRect();
    // Brings the object's rectangle into the view's own space, where both can be compared even if
    // they are scaled or nested differently.
    const Rect place = (Object().WorldTransform().Inverse() * object.WorldTransform()).Bounds(object.LocalRect());
    const float beforeStart = m_Horizontal ? view.min.x - place.min.x : place.max.y - view.max.y;
    const float pastEnd = m_Horizontal ? place.max.x - view.max.x : view.min.y - place.min.y;
    // An object that starts before the view takes precedence over one that ends past it. With a
    // view top at 200 and an object top at 250, the offset falls by 50 and the content moves down
    // by as much.
    JumpTo(m_Offset + (beforeStart > 0 ? -beforeStart : std::max(pastEnd, 0.0f)));
}

void ScrollView::Arrange()
{
    if (!m_Moving)
        m_Offset -= Overshoot();
    const Rect view = Object().LocalRect(), content = Content().LocalRect();
    Vec2 position = Content().LocalPosition();
    // A growing offset moves the content left or up, hence the opposite signs. At 0 the starting
    // edges of content and view meet.
    position[Axis()] = m_Horizontal ? view.min.x - content.min.x - m_Offset : view.max.y - content.max.y + m_Offset;
    Content().SetLocalPosition(position);
}

void ScrollView::OnDragBegin(const PointerEvent&)
{
    m_Dragged = m_Moving = true;
    m_Velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const Vec2 moved = Object().WorldTransform().Inverse().Vector(event.delta);
    float step = m_Horizontal ? -moved.x : moved.y;
    // The product is positive only when the finger pulls further out, so the way back is not
    // slowed. At an overshoot of 80 the step is multiplied by (1 - 80 / 160) / 2, a quarter.
    if (step * Overshoot() > 0)
        step *= Clamp01(1 - std::abs(Overshoot()) / kLongestPull) / 2;
    m_Offset = std::clamp(m_Offset + step, -kLongestPull, Range() + kLongestPull);
    // Averaging with the last speed evens out jerky frames. A resting finger brings steps of zero,
    // which halve the speed each frame, so a drag that pauses before release does not glide on.
    if (World::DeltaTime() > 0)
        m_Velocity = Mix(m_Velocity, step / World::DeltaTime(), 0.5f);
    m_Moving = true;
    Arrange();
}

void ScrollView::OnWheel(float notches)
{
    JumpTo(m_Offset - notches * kPixelsPerNotch);
}

void ScrollView::OnUpdate()
{
    if (!m_Moving || m_Dragged)
        return;
    const float seconds = World::DeltaTime();
    // Raising the share left after a second to the power of the frame's length makes the decay
    // independent of the frame rate. Past an end the speed dies much faster, so that the pull back
    // wins.
    m_Velocity *= std::pow(Overshoot() == 0 ? kGlideLeft : kOvershootLeft * kOvershootLeft, seconds);
    m_Offset += m_Velocity * seconds;
    m_Offset -= Overshoot() * (1 - std::pow(kOvershootLeft, seconds));
    // Motion ends when the glide is slow and the overshoot at most 1. Arrange then clamps away
    // what remains.
    m_Moving = std::abs(m_Velocity) > kRestingSpeed || std::abs(Overshoot()) > 1;
    Arrange();
}

void ScrollView::OnDisable()
{
    m_Dragged = m_Moving = false;
}

void ScrollView::Draw(Painter& painter)
{
    if (m_Horizontal || Range() <= 0)
        return;
    const Rect view = Object().LocalRect();
    const float height = view.Size().y;
    // The thumb is to the view as the view is to the content: a view of 400 with a range of 400
    // gets 400 * 400 / 800 = 200. It stands outside the view's right edge, and its place is
    // clamped while the content is pulled past an end.
    const float length = std::max(height * height / (height + Range()), kShortestThumb);
    const Vec2 corner{view.max.x + kThumbGap, Mix(view.max.y - length, view.min.y, Clamp01(m_Offset / Range()))};
    Shapes::DrawSliced(painter, m_Thumb, {corner, corner + Vec2(kThumbWidth, length)}, {.tint = GetColor()});
}

} // namespace engine
