#pragma once

#include "engine/assets/Sprite.h"
#include "staff/cards/NpcMangerUIData.h"

namespace engine {
class Button;
class ParticleSystem;
} // namespace engine

namespace Pelcro {

// A candidate's card in the hiring panel, with its price.
class JobNpc : public NpcMangerUIData {
public:
    Ref<Button> buyDiamond_But;

    void SettingAtt(int i) override;

    // The card bursts out of its wrapping. Its button stays hidden until the panel settles it.
    Routine FlipIn();
    void Settle();
    void OnNpcJobEffect();

    void Describe(Fields& fields) override;

private:
    void ShowPrice();
    void DialogShowBut();

    Ref<SceneObject> m_Body;
    Ref<Image> nameBgIocn;
    std::vector<SpritePtr> nameBgSprite; // By starred skill.
    Ref<Text> buyDiamond_Textpro;
    Ref<ParticleSystem> NpcJobEffect;
    int buyDiamond = 0;
    Subscription m_PriceWatch;
};

} // namespace Pelcro
