#pragma once

#include "data/Kinds.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

// The card of one main quest: its goal, its reward, and a button that leads to the one or pays the other.
class QuestItem : public Component {
public:
    Observable<int> id{kNoId};

    void Init(int tid);
    // Pays a finished quest's reward and turns the card away.
    void OnBtnClick();
    // Turns the card face up.
    void DOMoveShow();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnSettingShow(int i);
    Tween Turn(float fromAngle, float toAngle);

    Ref<SceneObject> IsTaskMain_Obj; // The face.
    Ref<Text> Title_Text, Describe_Text, Progress_Text, ardNum_Text;
    Ref<Button> GetRewardBtn, QuestBtn;
    Ref<SceneObject> GoldIocn_Img, DiamIocn_Img, ResearchIocn_Img;
};

} // namespace Pelcro
