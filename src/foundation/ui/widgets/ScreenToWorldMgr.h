#pragma once

#include "engine/render/Camera.h"
#include "foundation/Singleton.h"

namespace Pelcro {

// A world object and the label that follows it.
struct ScreenToWorldBind {
    Ref<SceneObject> WorldObj_Trans;
    Ref<SceneObject> UIObj_Trans;
    Vec2 Offset{0, 0};
};

// The layer of labels that follow things in the town. It grows as the camera zooms in.
class ScreenToWorldMgr : public Singleton<ScreenToWorldMgr> {
public:
    Ref<SceneObject> FollowParentTrans;
    Vec2 TargetScale{1, 1};
    float cameraRate = 1;

    void AddChild(Target label);
    // The local position at which a label of this layer covers a point of the town.
    Vec2 GetUILocalPostion(Vec2 worldPosition) const;
    void SetScale();
    // Unseen labels go on working.
    void ShowLabels(bool show);

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnLateUpdate() override { SetScale(); }

    float CarmerOriginalOrthographicSize = Camera::kRestHalfHeight;
};

} // namespace Pelcro
