#pragma once

#include "data/save/TaskRecords.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace Pelcro {

// One day on the sign-in calendar.
class SigninItem : public Component {
public:
    // The day of the cycle, from 1, and its key in the saved calendar.
    void Init(int index, DateTime date);

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { m_StateWatch.End(); }
    void ShowState(SignInState state);

    Ref<SceneObject> Diamond_Img; // The reward's picture, of either currency.
    Ref<SceneObject> m_Diamond, m_Gold;
    Ref<SceneObject> TodayBG_Img, ResignBG_Img, SignedBG_Img;
    Ref<Text> numDay_Text, DiamondValue_Text, DiamondValue_Text2;
    Subscription m_StateWatch;
};

} // namespace Pelcro
