#pragma once

#include "town/IPick.h"

namespace engine {
class Text;
}

namespace Pelcro {

// The company building. It opens the list of activities, and wears a notice while there is something to do in it.
class ActivityShop : public IPick {
public:
    void OnPick() override;
    Ref<SceneObject> GuidePos() const { return m_GuidePos; }

    void ActivityTips();
    static int ActivityNpcNum();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    SceneObject& UpgradeTips();

    Ref<Text> Title_Text;
    Ref<SceneObject> m_UpgradeTipsRoot, m_UpgradeTips, m_GuidePos;
};

} // namespace Pelcro
