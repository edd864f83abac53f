/*
 * Follows the first touch from press to release and passes a short one to the collider under it.
 */
#include "town/camera/PickableController.h"

#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "foundation/effects/EffectMgr.h"
#include "town/IPick.h"
#include "town/camera/CameraMgr.h"

namespace Pelcro {
namespace {

// Pixels. A touch that moves further is a drag.
constexpr float kLongestTap = 20;

} // namespace

REGISTER_COMPONENT(PickableController);
REGISTER_COMPONENT(EmptyColliderTrigger);

bool PickableController::CheckGuiRaycastObjects()
{
    return Input::IsOverUi(Input::PointerPosition());
}

void PickableController::OnUpdate()
{
    // A touch over the UI is dropped before its start is recorded, so downPos keeps the last press
    // on the town.
    if (Input::Touches().empty() || Input::Touches().front().overUi)
        return;
    const Touch touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began)
        downPos = touch.position;
    // From (100, 100) to (112, 116) is exactly 20 pixels, which is still a tap.
    if (touch.phase != TouchPhase::Ended || Distance(downPos, touch.position) > kLongestTap)
        return;
    if (const Ref<Collider> hit = Collider::At(CameraMgr::Instance().MainCamera->ScreenToWorld(touch.position)))
        OnClick(*hit);
}

void PickableController::OnClick(const Collider& hit)
{
    // The effect plays for whatever collider was hit, with or without an IPick.
    EffectMgr::Instance().ClickEffect();
    if (const Ref<IPick> pickable = hit.Get<IPick>())
        pickable->OnPick();
}

} // namespace Pelcro
