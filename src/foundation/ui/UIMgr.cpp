/*
 * A thin layer that turns a class into its registered name and passes the call to UIPanelManager.
 * Show first asks whether the conditions allow the panel, then shows it, then looks it up again,
 * because ShowUI returns nothing.
 */
#include "foundation/ui/UIMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Pelcro {

void UIMgr::Init()
{
    UIPanelManager::Instance().Init();
}

Ref<UIBase> UIMgr::Show(const std::type_info& type, const UIDataBase& data, const ShowConditions& conditions)
{
    UIPanelManager& root = UIPanelManager::Instance();
    if (!root.IsCanShowUI(PanelName(type), data, conditions))
        return {};
    root.ShowUI(PanelName(type), data);
    return Find(type);
}

Ref<UIBase> UIMgr::Find(const std::type_info& type)
{
    const std::string_view name = PanelName(type);
    // The dictionary is keyed in lower case, unlike the registered name.
    const Ref<UIBase> panel = UIPanelManager::Instance().GetUIByAllUIDic(ToLower(name));
    if (!panel)
        Log::Info("找不到面板:" + std::string(name));
    return panel;
}

void UIMgr::HideAll(bool isHideAbove)
{
    Log::Info("关闭所有面板");
    UIPanelManager::Instance().HideAllUI(isHideAbove);
}

void UIMgr::ClearWaitingList()
{
    UIPanelManager::ClearWaitList();
}

} // namespace Pelcro
