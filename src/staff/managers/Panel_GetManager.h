#pragma once

#include "data/Kinds.h"
#include "engine/scene/Template.h"
#include "foundation/ui/UIBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Pelcro {

struct Direct_Property;

// A new manager jumps out of a present. Both kinds of popup below show this.
class ManagerWelcome : public UIBase {
public:
    void Describe(Fields& fields) override;

protected:
    void Welcome(const Direct_Property& row);

    int ID = kNoId;
    Ref<Button> Close_Btn;

private:
    void OnDisable() override;
    void OnUnwrapped();

    TemplatePtr Effect_DefaultReward;
    Ref<SceneObject> Effect_Trans, ManagerIcon_Obj, m_Stage;
    Ref<Text> ManagerName_Text, m_Motto;
};

// The popup for a manager who has been hired or won.
class Panel_GetManager : public ManagerWelcome {
public:
    // The action runs when the player closes it.
    void Init(const Direct_Property& row, Action action = {});

private:
    void OnInit() override;
    void OnShow() override;

    Action ConfirmAction;
};

// The same for placing inside another panel.
class Manager_New : public ManagerWelcome {
public:
    void Init(const Direct_Property& row);

private:
    void OnInit() override;
};

} // namespace Pelcro
