#pragma once

#include "data/Kinds.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
}

namespace Pelcro {

// A free manager in the staffing panel's drawer. A tap gives or takes away a place. It lasts until the panel
// hides.
class ManagerActivitySelect : public Component {
public:
    Observable<bool> m_Selected{false};

    void Init(int managerId);
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { Object().Destroy(); }
    void OnTap();

    Ref<Image> ManagerIcon_Img;
    Ref<SceneObject> Checked_Obj, StarRoot_Trans;
    int m_ManagerId = kNoId;
};

} // namespace Pelcro
