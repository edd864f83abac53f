/*
 * The life cycle that panels share: activation, delivery of the record, the hooks, and the click
 * block. UIPanelManager calls Show, PreLoad and Hide and keeps the lists of panels, so Close goes
 * through it by name and does not call Hide directly.
 */
#include "foundation/ui/UIBase.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIPanelManager.h"

namespace Pelcro {

TEMPLATE_ENUM(UILevel, WorldToScreen, Effect, Top, View, Dialog, Guide, Tips);
TEMPLATE_ENUM(UIShowMode, DoNothing, HideAll, HideAllExceptTop);

void UIBase::Describe(Fields& fields)
{
    BIND(fields, showMode, uiLevel);
    BIND_ACTION(fields, Close);
}

void UIBase::Show(const UIDataBase& data)
{
    SetActive(true);
    // The record is stored before OnShow runs, so the hook can already read it.
    Receive(data);
    Log::Catching(Object().Name(), [this] { OnShow(); });
}

void UIBase::PreLoad()
{
    SetActive(false);
    Log::Catching(Object().Name(), [this] { OnPreLoad(); });
}

void UIBase::Hide(const Action& action)
{
    // The hook may hide other panels whose hooks hide this one in turn.
    if (std::exchange(m_Hiding, true))
        return;
    ReleaseClickBlock();
    Log::Catching(Object().Name(), [this] { OnHide(); });
    SetActive(false);
    m_Hiding = false;
    // By now the panel is inactive and no longer marked as hiding.
    if (action)
        Log::Catching(Object().Name(), action);
}

void UIBase::Close()
{
    // Dereferencing gives the class of the actual panel, not UIBase, and so the name it is listed
    // under.
    UIPanelManager::Instance().HideUI(ComponentTypes::NameOf(typeid(*this)));
}

void UIBase::CloseOnTap(const Ref<Button>& button)
{
    Listen(button->Clicked, [this] {
        PlaySound(Sounds::kClick);
        Close();
    });
}

void UIBase::BlockClicksThen(float seconds, Action action)
{
    if (!Object().IsActiveInHierarchy())
        return;
    m_HoldsClickBlock = true;
    UIPanelManager::Instance().m_BlockClick = true;
    After(seconds, [this, action = std::move(action)] {
        ReleaseClickBlock();
        action();
    });
}

void UIBase::ReleaseClickBlock()
{
    // Only the panel that holds the block lifts it, so hiding another panel does not end it early.
    if (std::exchange(m_HoldsClickBlock, false))
        UIPanelManager::Instance().m_BlockClick = false;
}

} // namespace Pelcro
