#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/motion/Tween.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro::Shopping {

// What floats over a plot until its shop is built: the smiles collected so far, and then the price.
class LandEffect : public Component {
public:
    Observable<LandState> m_ActiveState{LandState::Locked};

    // `size` is the scale of the glow, and `smile` the plot's goal.
    void Init(int shopId, int landId, Vec2 size, int smile);
    // Lights the price up and sets it bobbing, or lets it rest.
    void Actived(bool isOn);

    // Puts it away for good; moves it to a place in the town.
    void Lock();
    void Unlock(Vec2 position) { Object().SetWorldPosition(position); }
    Ref<Image> LockSliderImg() const { return m_LockSliderImg; }

    void Describe(Fields& fields) override;

private:
    void ShowState(LandState state, int shopId);
    void ShowSmiles(int smiles);

    Ref<SceneObject> m_UnlockRoot, m_LandEffect;
    Ref<Button> m_UnlockBtn;
    Ref<Text> m_CostText;
    Ref<SceneObject> m_LockRoot, m_LockSliderBg;
    Ref<Text> m_LockSmileText;
    Ref<Image> m_LockSliderImg;

    Subscriptions disposables;
    BigInt m_Price;
    int m_UnlockSmile = 0;
    Vec2 m_UnlockBtnOriginPos{0, 0};
    Tween m_Bob;
};

} // namespace Pelcro::Shopping
