/*
 * Keeps the label layer's scale in step with the camera and converts world points to the layer's
 * local coordinates. The camera's half height at start is the reference for each later update.
 */
#include "foundation/ui/widgets/ScreenToWorldMgr.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace Pelcro {
namespace {

constexpr float kScaleAtRest = 1.6f;

} // namespace

REGISTER_COMPONENT(ScreenToWorldMgr);

void ScreenToWorldMgr::Describe(Fields& fields)
{
    BIND(fields, FollowParentTrans);
}

void ScreenToWorldMgr::OnStart()
{
    if (const Ref<Camera> camera = Camera::Main())
        CarmerOriginalOrthographicSize = camera->HalfHeight();
}

void ScreenToWorldMgr::SetScale()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !FollowParentTrans)
        return;
    // The scale is inverse to the half height: 1.6 at the starting height, 3.2 at half of it.
    cameraRate = CarmerOriginalOrthographicSize * kScaleAtRest / camera->HalfHeight();
    TargetScale = Vec2(cameraRate);
    FollowParentTrans->SetScale(TargetScale);
}

void ScreenToWorldMgr::ShowLabels(bool show)
{
    FollowParentTrans->Get<CanvasGroup>()->SetAlpha(show ? 1 : 0);
}

void ScreenToWorldMgr::AddChild(Target label)
{
    label->SetParent(FollowParentTrans);
    label->SetScale(1);
    label->SetLocalPosition({0, 0});
}

Vec2 ScreenToWorldMgr::GetUILocalPostion(Vec2 worldPosition) const
{
    const Ref<Camera> camera = Camera::Main();
    // The inverse transform takes the layer's own scale and position out of the screen point;
    // without a camera the result is zero.
    return camera ? FollowParentTrans->WorldTransform().Inverse() * camera->WorldToScreen(worldPosition) : Vec2(0);
}

} // namespace Pelcro
