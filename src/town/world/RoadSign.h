#pragma once

#include "engine/core/BigInt.h"
#include "engine/scene/Template.h"
#include "town/IPick.h"

#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// Plain until the town's last plot has its smiles, then locked until the player has the next town's level.
enum class RoadSignState { Plain, Locked, Open };

// The sign at the end of the road. It names the next town, shows how near it is, and opens the map.
// In the last town it marks the end of the line.
class RoadSign : public IPick {
public:
    Observable<RoadSignState> m_ActiveState{RoadSignState::Plain};
    // Where customers stand to look at it.
    Ref<SceneObject> m_EnterPos;

    void Init();
    void OnPick() override;

    // A customer's smile, or with a negative `exp` its frown, flies to the sign.
    void SmileIncreaseEffect(int exp);
    void PlayAnim();

    // Hints, made on first use: the tutorial's, and the one that says the player has the level to move on.
    void ShowTips(float time);
    SceneObject& GuideTips();
    SceneObject& UpgradeTips();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    void HintAtNextTown(int nextMap);
    void Enter(RoadSignState state);
    void ShowProgress(int level);

    Ref<SceneObject> LockRoot, m_UnlockRoot;
    Ref<Image> m_LockSliderImg;
    Ref<Text> m_LockSmileText, Title_Text;
    Ref<SceneObject> m_SmileEffectRoot;
    Vec2 smileOffset{0, 0.3f};

    TemplatePtr m_GuideTipsTemplate;
    Ref<SceneObject> m_GuideTipsRoot, m_GuideTips;
    Ref<SceneObject> m_UpgradeTipsRoot, m_UpgradeTips;
    // Shown while the town has the gold to unlock the next.
    Ref<SceneObject> m_UpgradeTipsRoot_Obj;

    int m_UnlockLevel = 0;
    int lastShopIndex = 0;
    // Empty where the line goes no further.
    std::optional<BigInt> m_NextTownPrice;
};

} // namespace Pelcro
