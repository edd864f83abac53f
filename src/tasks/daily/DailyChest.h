#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

struct DailyTaskReward_Property;

// The look of one chest on the daily points bar: shut, shaking or open, with a bubble that tells what is in it.
class DailyChest : public Component {
public:
    Ref<Button> Chest_Btn;

    void Init(const DailyTaskReward_Property& row);
    void SetOpened(bool isOpened);

    // A shake lights the glow, which stays until the chest is calmed.
    void Shake();
    void Calm();

    // The bubble goes by itself after a moment.
    void ShowDetail();
    void HideDetail();
    bool IsDetailShown() const { return Detail->IsActive(); }

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> Shut, Opened, Halo, Detail;
    Ref<Text> Points_Text, Diamond_Text, Gold_Text;
    Tween m_Shake;
    Subscription m_DetailTimeout;
};

} // namespace Pelcro
