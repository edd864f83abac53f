#pragma once

#include "data/save/TaskRecords.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// The card of one achievement. While a stage waits to be claimed, a second layer with the button covers the first.
class AchievementIocn_Obj : public Component {
public:
    std::shared_ptr<AchievementInfo> achievementInfo;

    // Binds the card, and measures the achievement's present stage.
    void Init(int id);

    // Claims the stage and slides the claim layer off; DOMoveSt then shows the next stage.
    void OnDoMove();
    void DOMoveSt();
    void SaMin();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void ShowStage();
    void ShowProgress();

    Ref<CanvasGroup> canvasGroup;
    float targetAlpha = 1;
    float smoothing = 1;
    Vec2 pos{-657, 0}; // Where the claim layer slides to.

    Currency awardType{};
    int curDiamond = 0;           // The stage's reward, in either currency.
    List<std::string> atlasLines; // The stages.

    List<Ref<SceneObject>> GoldIocn, diamIocn;
    Ref<SceneObject> barB_Obj, Unfinished_Text, bgMove_Obj, Max_Img;
    Ref<Image> barB_Img, barCom_Img;
    Ref<Text> BarB_Text, describeB_Text, DiamB_Text;
    Ref<Text> BarA_Text, describeA_Text, DiamA_Text;
};

} // namespace Pelcro
