#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace Pelcro {

// The manager who comes with a gift pack: figure, name and skill.
class GiftManagerView : public Component {
public:
    // A negative id shows nobody.
    void Show(int managerId);

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> m_Figure;
    Ref<Text> ManagerName_Text, ManagerSkill_Text;
};

} // namespace Pelcro
