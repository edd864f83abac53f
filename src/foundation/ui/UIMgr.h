#pragma once

#include "foundation/ui/UIPanelManager.h"

namespace Pelcro {

// Shows, hides and finds panels by their classes:
//
//     UIMgr::ShowPanel<Panel_Shop>()->LoadShopData(shop);
//     UIMgr::ShowPanel<Panel_EndOfDay>({.Date = date, .MusicOn = true}, UIMgr::OverHud());
class UIMgr {
public:
    static void Init();

    // The panel, or an absent handle when it has to wait for its conditions or could not be made.
    template <class T>
    static Ref<T> ShowPanel(const ShowConditions& conditions = {})
    {
        return Show(typeid(T), {}, conditions).template As<T>();
    }
    template <class T>
    static Ref<T> ShowPanel(typename T::Data data, const ShowConditions& conditions = {})
    {
        return Show(typeid(T), std::move(data), conditions).template As<T>();
    }

    // Conditions: a popup waits until nothing is showing but the HUD and the panels named.
    template <class... Others>
    static ShowConditions OverHud()
    {
        return ShowConditions(
            List<std::string>{"Panel_Menu", "Panel_Status", std::string(PanelName(typeid(Others)))...});
    }

    template <class T>
    static void HideUI(const Action& action = {})
    {
        UIPanelManager::Instance().HideUI(PanelName(typeid(T)), action);
    }
    // Panels of the Top layer go too when `isHideAbove` is set.
    static void HideAll(bool isHideAbove);
    static void ClearWaitingList();
    // Takes back a request that waits for its conditions.
    template <class T>
    static void DropWaiting()
    {
        UIPanelManager::RemoveFromWaitList(PanelName(typeid(T)));
    }

    // The panel whether showing or not; absent if it was never made.
    template <class T>
    static Ref<T> GetUI()
    {
        return Find(typeid(T)).template As<T>();
    }
    template <class T>
    static bool UIOpened()
    {
        const Ref<UIBase> panel = Find(typeid(T));
        return panel && panel->IsActive();
    }

private:
    static Ref<UIBase> Show(const std::type_info& type, const UIDataBase& data, const ShowConditions& conditions);
    static Ref<UIBase> Find(const std::type_info& type);
};

} // namespace Pelcro
