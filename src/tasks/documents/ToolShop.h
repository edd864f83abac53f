#pragma once

#include "town/IPick.h"

namespace Pelcro {

// The document office in the town. It wears a padlock until it is paid for, and then a marker while documents wait.
class ToolShop : public IPick {
public:
    void OnPick() override;
    void RefreshLook();

    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<SceneObject> ImageBG, objTips; // The name plate and the padlock.
    Ref<SceneObject> m_UpgradeTipsRoot, m_UpgradeTips;
};

} // namespace Pelcro
