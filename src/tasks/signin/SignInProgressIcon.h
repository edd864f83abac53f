#pragma once

#include "data/Kinds.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Pelcro {

// A milestone on the sign-in bar, which shakes once enough days are signed. The calendar's layout has none: the save
// keeps no note of a claimed milestone.
class SignInProgressIcon : public Component {
public:
    // The index is a LoginReward row.
    void Init(int index);
    // Closes the bubble, unless the index is this icon's own.
    void HideDetail(int index);
    void GetReward();

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { m_Watches.Clear(); }
    void OnTap();
    void ShowClaimed(bool isOn);
    void ShowReady(bool isReady);

    Observable<bool> m_IsOn{false};    // Claimed.
    Observable<bool> m_IsReady{false}; // Claimable.
    int m_Index = 0;
    int m_Count = 0;
    Currency m_Type{};
    int m_Value = 0;

    SpritePtr m_ImageOff, m_ImageOn;
    Ref<Image> m_Image;
    Ref<Button> m_Button;
    Ref<SceneObject> m_Detail, m_Diamond, m_Gold;
    Ref<Text> m_Text, m_DiamondText, m_GoldText;
    Tween m_Tween;
    Subscriptions m_Watches;
};

} // namespace Pelcro
