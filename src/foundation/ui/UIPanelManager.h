#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/Singleton.h"
#include "foundation/ui/UIBase.h"

namespace Pelcro {

// The class names of the only panels that a popup may appear over. With none it appears over anything.
struct ShowConditions {
    ShowConditions() = default;
    explicit ShowConditions(List<std::string> names) : panels(std::move(names)) {}

    List<std::string> panels;
};

// A request to show a panel, waiting for its conditions.
struct WaitParam {
    UIDataBase uiDataBase;
    ShowConditions conditionPanelArray;
    std::string panelType;
};

// The name that a panel's class is registered under.
std::string_view PanelName(const std::type_info& type);

// The UI root: it owns the layers, every panel made so far, the waiting list and the click block.
// Panels go by their class names here; UIMgr is the typed way in.
class UIPanelManager : public Singleton<UIPanelManager> {
public:
    // While true, every touch on the screen is swallowed.
    Observable<bool> m_BlockClick;

    void Init();

    // Showing and hiding. Only HideUI lets waiting panels appear.
    void ShowUI(std::string_view panelAb_Name, const UIDataBase& uiDataBase = {});
    void HideUI(std::string_view panelName, const Action& action = {});
    void HideAllUI(bool isHideAbove);

    // The waiting list. A request that may not show now is queued, unless nothing at all is showing.
    bool IsCanShowUI(std::string_view panelType, const UIDataBase& uiDataBase, const ShowConditions& conditions);
    void CheckIsNeedShowWaitedUI();
    static WaitParam GetWaitParam(std::string_view panelType, UIDataBase uiDataBase, ShowConditions conditions);
    static const List<WaitParam>& Waitinglist() { return WaitingShowList; }
    static void ClearWaitList() { WaitingShowList.clear(); }
    static void RemoveFromWaitList(std::string_view panelType);

    // The panels made so far, by key: the class name in lower case.
    Ref<UIBase> GetUIByAllUIDic(std::string_view panelName) const;
    void RemoveDic(std::string_view panelName);
    // In the order they were shown.
    List<Ref<UIBase>> ShowingPanels() const;

    Ref<SceneObject> GetPanelParen(UILevel uiLevel) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void HideDesignObj();
    Routine PreLoadUI(std::string panelName);
    // Inactive and not yet listed; absent on failure.
    Ref<UIBase> CreatePanel(const std::string& key, std::string_view panelName);
    void UpdateOtherUIState(const UIBase& panel);

    bool PreloadUIPanel = false;
    std::vector<std::string> PreLoadPanelAB_Name;
    Ref<SceneObject> WorldToScreenTrans, EffectTrans, TopTrans, ViewTrans, DialogTrans, GuideTrans, TipsTrans;
    Ref<SceneObject> UIBlock;
    Ref<SceneObject> DesignObj;

    OrderedMap<std::string, Ref<UIBase>> dicAllUI;
    OrderedMap<std::string, Ref<UIBase>> dicShowingUI;
    static inline List<WaitParam> WaitingShowList;
};

} // namespace Pelcro
