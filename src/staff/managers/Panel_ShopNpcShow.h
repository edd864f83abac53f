#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
} // namespace engine

namespace Pelcro {

class ShopNpcShow;

// The list of this town's shops and their managers.
class Panel_ShopNpcShow : public UIBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;

    Ref<Button> Close_Btn;
    Ref<SceneObject> LowerGrld_Obj;
    Ref<ShopNpcShow> Npc_Obj;                                // The rows' model.
    OrderedMap<std::string, Ref<ShopNpcShow>> idleingNPCobj; // By town and shop.
};

} // namespace Pelcro
