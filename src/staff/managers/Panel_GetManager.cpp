/*
 * Fills a welcome popup from a manager's table row and starts the clip on its stage; OnUnwrapped
 * is bound as an action and adds the fanfare and the reward effect. Both popups share this and
 * differ in how they close. The panel closes and then runs its caller's action, while the embedded
 * one unloads the manager's sprite and switches itself off until the next Init.
 */
#include "staff/managers/Panel_GetManager.h"

#include "data/tables/StaffTables.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "town/rules/ManagerRules.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {

REGISTER_COMPONENT(Panel_GetManager);
REGISTER_COMPONENT(Manager_New);

void ManagerWelcome::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Close_Btn, Effect_DefaultReward, Effect_Trans, ManagerIcon_Obj, m_Stage, ManagerName_Text, m_Motto);
    BIND_ACTION(fields, OnUnwrapped);
}

void ManagerWelcome::Welcome(const Direct_Property& row)
{
    ID = row.id;
    ManagerName_Text->SetText(LanguageMgr::GetTranstion(row.directName));
    m_Motto->SetText(LanguageMgr::GetTranstion(row.powerDes));
    APPStaticFunction::SetSpNpc(ManagerIcon_Obj, ID);
    m_Stage->Get<ClipPlayer>()->Play();
}

void ManagerWelcome::OnUnwrapped()
{
    PlaySound(Sounds::kFanfare);
    Instantiate(Effect_DefaultReward, Effect_Trans);
}

void ManagerWelcome::OnDisable()
{
    // OnUnwrapped adds an effect under this object, and without the clearing they would pile up
    // over repeated showings.
    Effect_Trans->DestroyChildren();
}

void Panel_GetManager::OnInit()
{
    Listen(Close_Btn->Clicked, [this] {
        // The action leaves the field before anything else happens, so a second click finds
        // nothing to run.
        const Action confirm = std::exchange(ConfirmAction, nullptr);
        Close();
        if (confirm)
            confirm();
    });
}

void Panel_GetManager::OnShow()
{
    if (TutorialMgr::IsRunning(TutorialSteps::kManager))
        TutorialMgr::Complete(TutorialSteps::kManager);
}

void Panel_GetManager::Init(const Direct_Property& row, Action action)
{
    ConfirmAction = std::move(action);
    Welcome(row);
}

void Manager_New::OnInit()
{
    Listen(Close_Btn->Clicked, [this] {
        // ID still holds the manager of the last Welcome, whose sprite this is.
        SpriteMgr::NPCSpUnloadAsset(ID);
        SetActive(false);
    });
}

void Manager_New::Init(const Direct_Property& row)
{
    SetActive(true);
    Welcome(row);
}

} // namespace Pelcro
