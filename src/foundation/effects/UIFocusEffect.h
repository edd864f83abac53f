#pragma once

#include "engine/scene/Template.h"
#include "foundation/Prelude.h"

namespace engine {
class Text;
}

namespace Pelcro {

// Flies a reward's icon to the middle of the screen, lets it shine there, and sends it on to its counter.
class UIFocusEffect : public Component {
public:
    // The points are on the screen. An `exp` of 2 or more is written beside the icon; the action runs on arrival.
    void Play(Vec2 startPos, Vec2 endPos, int exp, Action action, int type = 0);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { m_Sample->SetActive(false); }
    void Shine();
    void FlyHome(Vec2 endPos, Action action);

    Ref<SceneObject> m_Sample;
    Ref<SceneObject> bk_BG;
    float m_StartSize = 0.2f;
    float m_EndSize = 0.1f;
    // From the middle of the screen.
    Vec2 m_FocusPos{0, 0};
    Ref<SceneObject> m_EffectRoot;
    TemplatePtr Effect_DefaultReward;
    Ref<Text> m_SmileText;
    Ref<SceneObject> m_Effect;
};

} // namespace Pelcro
