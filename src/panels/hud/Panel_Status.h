#pragma once

#include "data/Kinds.h"
#include "engine/assets/Sprite.h"
#include "engine/core/BigInt.h"
#include "foundation/ui/UIBase.h"

#include <optional>

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

class UIFocusEffect;

// The bar along the top, with the level, the town's gold and the diamonds. Rewards land here, and it is this bar's
// watch on experience that raises the level.
class Panel_Status : public UIBase {
public:
    Ref<Image> GetLevelImage() const { return Level_Img; }
    // Whether there is enough experience for the next level.
    static bool CheckExp();
    // Shows or hides the visitors' mood.
    void Tips();

    // Shows an amount flying to its counter, and then runs the action, which may be empty. It credits nothing: a
    // reward goes through UI_AnimCompletion::Give. Only experience starts from `start`, a point of the screen.
    void PlayEffect(Vec2 start, const BigInt& amount, Action action, ExpType type);
    void DiamondScale();
    // Flies the fire balloon's diamonds in, and credits them. Type 0 is for the statue's instead.
    void DiamondsUp(int type);

    void Describe(Fields& fields) override;

private:
    void OnInit() override;
    void OnShow() override;

    void WatchGold();
    void WarnOfDebt();
    void CountTipsCooldown();
    void OnExperience();
    void OnLevel(int level);
    void ShowExperience();
    void PlayGain(Animator& clip, std::string_view state, Action action);
    void FlyDiamondIn(int reward);

    // The counters.
    Ref<Text> Gold_Text, Diamond_Text, Level_Text, LevelDetail_Text;
    Ref<Image> Level_Img, DiamondIcon_Img, NoGold_Img;
    Ref<Button> Level_Btn, AddGold_Btn, AddDiamond_Btn;
    Ref<SceneObject> AddGold_Obj, AddDiamond_Obj;

    // The gains.
    Ref<Animator> m_GoldAnimator, m_DiamondAnimator, m_ResearchAnimator;
    Ref<Text> m_GoldText, m_DiamondText, m_ResearchText;
    Ref<UIFocusEffect> m_Effect;
    Ref<SceneObject> bk_BG, LevelEffectEndPos_Trans, ParticlesRoot_Trans, DiamondEnd_Trans;
    Vec2 m_DiamondScale{1.5f, 1.5f};

    // The mood.
    Ref<SceneObject> Tips_Obj;
    Ref<Text> rate_Text;
    Ref<Image> expression_Img;
    SpritePtr calmness, happy, anger;

    Subscriptions disposables; // Those of the latest show.
    std::optional<BigInt> m_ShownGold;
    float m_TipsTimer = 0; // Seconds in debt.
    float m_Timer = 0;     // Toward the next second of the warning's cooldown.
};

} // namespace Pelcro
