#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "foundation/effects/ShootTextProController.h"

namespace Pelcro {
namespace {

// A developer's aid: the keys Q, W and E each send up one style of number from the controller on its object.
class ShootTextTester : public Component {
    void OnUpdate() override
    {
        if (Input::WasPressed(Key::Q))
            Shoot("+12345", TextAnimationType::Burst, 0.4f);
        if (Input::WasPressed(Key::W))
            Shoot("+678910", TextAnimationType::Normal, 0);
        if (Input::WasPressed(Key::E))
            Shoot("+678910", TextAnimationType::None, 0);
    }

    void Shoot(std::string content, TextAnimationType animation, float delay) const
    {
        ShootTextProController& controller = *Get<ShootTextProController>();
        controller.SetDelayMoveTime(delay);
        controller.textAnimationType = animation;
        controller.CreatShootText(std::move(content), Object(), TextPosType::Normal);
    }
};

REGISTER_COMPONENT(ShootTextTester);

} // namespace
} // namespace Pelcro
