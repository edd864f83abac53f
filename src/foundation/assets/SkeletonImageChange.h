#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// Shows either a plain image or, while it is on, an animated figure.
class SkeletonImageChange : public Component {
public:
    Observable<bool> m_IsOn{false};

    void ChangeState();
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SceneObject> m_Normal;
    Ref<SceneObject> m_Skeleton;
};

} // namespace Pelcro
