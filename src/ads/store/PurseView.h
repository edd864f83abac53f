#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace Pelcro {

// The player's diamonds and the town's gold, on a panel that covers the status bar.
class PurseView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowGold(); }
    void OnUpdate() override;
    void ShowGold();

    Ref<Text> Diamond_Text, Gold_Text;
    BigInt m_ShownGold;
};

} // namespace Pelcro
