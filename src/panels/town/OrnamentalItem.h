#pragma once

#include "data/Kinds.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

struct Ornamentals;

// One kind of ornament in the ornament panel: what it does, how many the town has, and the price of the next.
class OrnamentalItem : public Component {
public:
    // At every show. `i` is the town's count of the kind.
    void Init(OrnamentalType type, const Observable<int>& i);
    void SetLevelUpBtn();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { disposable.Clear(); }

    const Ornamentals& Row() const;
    void ShowPrice();
    void Buy();

    Ref<Text> Text_Name, Text_Detail, Text_Count, Text_Cost;
    Ref<SceneObject> GoldIcon_Obj, DiamondIcon_Obj, Tech_Obj, Obj_Upgrade, Obj_Max;
    Ref<Button> Btn_Add;

    OrnamentalType m_OrnamentalType = OrnamentalType::None;
    // How many the town has, and may have.
    int m_CurrentLevel = 0;
    int m_MaxLevel = 0;
    // As last drawn.
    bool m_IsAffordable = false;
    Subscriptions disposable;
};

} // namespace Pelcro
