#include "tutorial/guides/GuideCtrl.h"

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/UIPanelManager.h"

#include <cmath>
#include <numbers>

namespace Pelcro {
namespace {

constexpr int kPointsPerCorner = 17;
constexpr int kOutlinePoints = 4 * kPointsPerCorner;
// Far enough to cover the screen while the camera is still on its way to the hole.
constexpr float kReach = 3000;
// The darkness begins a little way out, behind a bright rim, so that the target has air around it.
constexpr float kAir = 12;
constexpr float kBlockSeconds = 1;
constexpr Color kRimColor{1, 0.93f, 0.66f, 1};

// One outline of the mask: how far outside the hole it runs, and its colour.
struct Contour {
    float distance;
    Color color;
};

// A critically damped step: it nears the goal as fast as can be without swinging past it.
Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float deltaTime)
{
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec2 gap = current - goal;
    const Vec2 pull = (velocity + gap * stiffness) * deltaTime;
    velocity = (velocity - pull * stiffness) * decay;
    return goal + (gap + pull) * decay;
}

// A point of a box whose corners are quarter circles, counted anticlockwise from its right side.
Vec2 OutlinePoint(int index, Vec2 straightHalfSize, float radius)
{
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int corner = index / kPointsPerCorner;
    const float along = static_cast<float>(index % kPointsPerCorner) / (kPointsPerCorner - 1);
    const float angle = (static_cast<float>(corner) + along) * std::numbers::pi_v<float> / 2;
    return kCorners[corner] * straightHalfSize + Vec2(std::cos(angle), std::sin(angle)) * radius;
}

} // namespace

REGISTER_COMPONENT(CircleGuideCtrl);
REGISTER_COMPONENT(RectGuideCtrl);

void GuideCtrl::Play()
{
    ShowAnim = true;
    InitData();
}

void GuideCtrl::InitData()
{
    if (!Object().GetInParent<Canvas>())
        Log::Error("There is not a Canvas!");
    const Rect target = Object().WorldTransform().Inverse().Bounds(Target->WorldRect());
    mCenter = target.Centre();
    m_FinalHalfSize = FinalHalfSize(target);
    const Vec2 start = StartingHalfSize(mCenter);
    m_HalfSize = ShowAnim ? Vec2(std::max(m_HalfSize.x, start.x), std::max(m_HalfSize.y, start.y)) : m_FinalHalfSize;
}

void GuideCtrl::PlayShrinkAnim()
{
    if (ShowAnim)
        m_HalfSize = SmoothDamp(m_HalfSize, m_FinalHalfSize, shrinkVelocity, ShrinkTime, World::DeltaTime());
}

bool GuideCtrl::IsRaycastLocationValid(Vec2 point) const
{
    return !Target || !Target->WorldRect().Contains(point);
}

Routine GuideCtrl::BlockClicksAWhile()
{
    UIPanelManager::Instance().m_BlockClick = true;
    co_await Seconds(kBlockSeconds);
    UIPanelManager::Instance().m_BlockClick = false;
}

void GuideCtrl::Draw(Painter& painter)
{
    if (!Target)
        return painter.FillRect(Object().LocalRect(), GetColor());

    const Color clear{kRimColor.r, kRimColor.g, kRimColor.b, 0};
    const Contour contours[] = {
        {kAir, clear}, {kAir + 2, kRimColor}, {kAir + 6, kRimColor}, {kAir + 8, GetColor()}, {kReach, GetColor()}};
    const float radius = CornerRadius();
    std::vector<Vertex> vertices;
    for (const Contour& contour : contours)
        for (int i = 0; i < kOutlinePoints; ++i)
            vertices.push_back({.position = mCenter + OutlinePoint(i, m_HalfSize - radius, radius + contour.distance),
                                .color = contour.color});

    std::vector<int> indices;
    for (int inner = 0; inner + kOutlinePoints < std::ssize(vertices); ++inner) {
        const int next = inner - inner % kOutlinePoints + (inner + 1) % kOutlinePoints;
        indices.insert(indices.end(),
                       {inner, next, next + kOutlinePoints, inner, next + kOutlinePoints, inner + kOutlinePoints});
    }
    painter.FillMesh(vertices, indices);
}

Vec2 CircleGuideCtrl::FinalHalfSize(const Rect& target) const
{
    const float radius = target.Size().x / 2;
    const Rect mask = Object().LocalRect();
    const bool fits = target.Centre().y - radius >= mask.min.y && target.Centre().y + radius <= mask.max.y;
    return fits ? Vec2(radius) : target.Size() / 2.0f - kAir;
}

Vec2 CircleGuideCtrl::StartingHalfSize(Vec2 /*centre*/) const
{
    return Vec2(Distance({0, 0}, kScreenSize) / 2);
}

// Each axis starts at the farther end of one of the mask's diagonals.
Vec2 RectGuideCtrl::StartingHalfSize(Vec2 centre) const
{
    const Rect mask = Object().LocalRect();
    return {std::max(Distance(centre, mask.min), Distance(centre, mask.max)),
            std::max(Distance(centre, {mask.min.x, mask.max.y}), Distance(centre, {mask.max.x, mask.min.y}))};
}

} // namespace Pelcro
