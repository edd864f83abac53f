/*
 * Makes panels from templates, keeps them for reuse, and decides which may show. dicAllUI holds
 * the panels made so far and dicShowingUI those now on the screen, both under lower-case keys,
 * while WaitingShowList holds requests whose conditions are not met. ShowUI finds or makes a
 * panel, hides others as its mode demands, and then lists and shows it. HideUI takes a panel off
 * the screen and then tries the waiting requests again.
 */
#include "foundation/ui/UIPanelManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {
namespace {

// What "[1]" to "[4]" stand for in a label.
constexpr std::string_view kInlineIcons[] = {"kit/research", "kit/experience", "kit/gold", "kit/diamond"};

void LogFailedLoad(std::string_view panelName)
{
    Log::Error("加载" + std::string(panelName) + "失败！");
}

} // namespace

REGISTER_COMPONENT(UIPanelManager);

std::string_view PanelName(const std::type_info& type)
{
    const std::string_view name = ComponentTypes::NameOf(type);
    if (name.empty())
        throw std::logic_error(std::string(type.name()) + " is not a registered component");
    return name;
}

void UIPanelManager::Describe(Fields& fields)
{
    BIND(fields, PreloadUIPanel, PreLoadPanelAB_Name, UIBlock);
    BIND(fields, WorldToScreenTrans, EffectTrans, TopTrans, ViewTrans, DialogTrans, GuideTrans, TipsTrans);
    BIND_OPTIONAL(fields, DesignObj);
}

void UIPanelManager::OnCreate()
{
    Text::SetTranslator([](std::string_view key) { return LanguageMgr::GetTranstion(key); });
    // Numbers follow the array's order from 1, so "kit/gold", the third entry, is icon 3.
    // Inserting an entry would renumber those after it.
    for (int number = 1; const std::string_view icon : kInlineIcons)
        TextLayout::SetIcon(number++, Assets::Resolve<Sprite>(icon));
}

void UIPanelManager::Init()
{
    Object().KeepAcrossScenes();
    HideDesignObj();
    if (PreloadUIPanel)
        for (const std::string& name : PreLoadPanelAB_Name)
            Start(PreLoadUI(name));
    m_BlockClick = false;
    // Callers only set the flag; this watcher is what switches the blocking object.
    Watch(m_BlockClick, [this](bool blocked) { UIBlock->SetActive(blocked); });
}

void UIPanelManager::HideDesignObj()
{
    if (DesignObj)
        DesignObj->SetActive(false);
}

// The panel goes into dicAllUI but not into dicShowingUI, so a later ShowUI reuses the instance
// and still goes through a full show.
Routine UIPanelManager::PreLoadUI(std::string panelName)
{
    const std::string key = ToLower(panelName);
    if (dicAllUI.Contains(key)) {
        Log::Info(key + ":该面板已经预加载过!");
        co_return;
    }
    const Ref<UIBase> panel = CreatePanel(key, panelName);
    if (!panel) {
        LogFailedLoad(panelName);
        co_return;
    }
    dicAllUI.Set(key, panel);
    // The instance was made held, so it is activated briefly here; PreLoad deactivates it again
    // before running its hook.
    panel->SetActive(true);
    panel->PreLoad();
    Log::Info("预加载面板:" + panelName);
    co_await NextFrame();
}

Ref<UIBase> UIPanelManager::CreatePanel(const std::string& key, std::string_view panelName)
{
    Ref<SceneObject> instance;
    Log::Catching(panelName, [&] {
        if (const TemplatePtr source = AssetMgr::Instance().LoadAsset<Template>(key, key))
            instance = Instantiate(source, ViewTrans, Activation::Held);
    });
    if (!instance) {
        Log::Error("加载:" + key + "失败!");
        return {};
    }
    const Ref<UIBase> panel = instance->Get<UIBase>();
    if (!panel) {
        Log::Error("请在" + key + "上挂载脚本！");
        instance->Destroy();
        return {};
    }
    // The layer is a field of the panel itself and is known only once the instance exists, so the
    // instance starts under ViewTrans and moves here.
    instance->SetParent(GetPanelParen(panel->uiLevel));
    instance->Stretch();
    instance->SetScale(1);
    instance->SetAngle(0);
    // The name keeps its capitals because IsCanShowUI compares it with condition names such as
    // "Panel_Menu", whereas the dictionaries use the lower-case key.
    instance->SetName(std::string(panelName));
    return panel;
}

void UIPanelManager::ShowUI(std::string_view panelAb_Name, const UIDataBase& uiDataBase)
{
    const std::string key = ToLower(panelAb_Name);
    // A panel that is already showing is left as it is: the new record is not delivered and OnShow
    // does not run again.
    if (dicShowingUI.Contains(key))
        return Log::Info(key + ":该面板已经显示出来了!");

    Ref<UIBase> panel = GetUIByAllUIDic(key);
    if (!panel)
        panel = CreatePanel(key, panelAb_Name);
    if (!panel)
        return LogFailedLoad(panelAb_Name);

    // Listed first, so that the hook of a panel that gives way cannot have a second instance made.
    dicAllUI.Set(key, panel);
    UpdateOtherUIState(*panel);
    // This comes after the others have been hidden, or HideAllUI would find the new panel in the
    // list and hide it too.
    dicShowingUI.Set(key, panel);
    panel->Object().MoveToFront();
    panel->Show(uiDataBase);
}

void UIPanelManager::UpdateOtherUIState(const UIBase& panel)
{
    // HideAll passes true and takes panels of the Top layer too; HideAllExceptTop passes false and
    // spares them.
    if (panel.showMode != UIShowMode::DoNothing)
        HideAllUI(panel.showMode == UIShowMode::HideAll);
}

void UIPanelManager::HideUI(std::string_view panelName, const Action& action)
{
    const std::string key = ToLower(panelName);
    if (!dicShowingUI.Contains(key))
        return;
    const Ref<UIBase> panel = dicShowingUI.At(key);
    // The call came from within this panel's own hide hook. The outer call will remove the entry,
    // and the action given here is not run.
    if (panel && panel->IsHiding())
        return;
    if (panel)
        panel->Hide(action);
    // Until this point the panel still counts as showing, also for its hide hook and the action.
    // An entry whose handle is absent is removed as well.
    dicShowingUI.Remove(key);
    CheckIsNeedShowWaitedUI();
}

// The hooks may show and hide panels, so this walks a copy and leaves alone what appears meanwhile.
void UIPanelManager::HideAllUI(bool isHideAbove)
{
    for (const auto& [key, panel] : OrderedMap(dicShowingUI)) {
        // A hook that ran earlier in this walk may already have hidden this panel.
        if (!dicShowingUI.Contains(key) || (panel && panel->uiLevel == UILevel::Top && !isHideAbove))
            continue;
        if (panel)
            panel->Hide();
        dicShowingUI.Remove(key);
    }
}

bool UIPanelManager::IsCanShowUI(std::string_view panelType, const UIDataBase& uiDataBase,
                                 const ShowConditions& conditions)
{
    if (conditions.panels.empty())
        return true;
    if (dicShowingUI.Empty())
        return false;
    const auto isAllowed = [&](const Ref<UIBase>& panel) { return conditions.panels.Contains(panel->Object().Name()); };
    // With "Panel_Menu" and "Panel_Status" as conditions, a popup may show over either or both,
    // but has to wait while Panel_Shop is also showing.
    if (std::ranges::all_of(ShowingPanels(), isAllowed))
        return true;

    // A class waits at most once through this path: a repeated request replaces the record but
    // keeps its first conditions and its place in the list.
    const auto waiting = std::ranges::find(WaitingShowList, panelType, &WaitParam::panelType);
    if (waiting != WaitingShowList.end())
        waiting->uiDataBase = uiDataBase;
    else
        WaitingShowList.Add(GetWaitParam(panelType, uiDataBase, conditions));
    return false;
}

WaitParam UIPanelManager::GetWaitParam(std::string_view panelType, UIDataBase uiDataBase, ShowConditions conditions)
{
    return {std::move(uiDataBase), std::move(conditions), std::string(panelType)};
}

void UIPanelManager::RemoveFromWaitList(std::string_view panelType)
{
    std::erase_if(WaitingShowList, [panelType](const WaitParam& request) { return request.panelType == panelType; });
}

// Showing a panel may run this again or change the list, so each request is looked up afresh and taken out first.
void UIPanelManager::CheckIsNeedShowWaitedUI()
{
    // Each panel shown here changes what the next request is tested against, so of two popups that
    // wait for the HUD alone, the second stays in the list until the first is hidden.
    for (const WaitParam& earlier : List<WaitParam>(WaitingShowList)) {
        const auto listed = std::ranges::find(WaitingShowList, earlier.panelType, &WaitParam::panelType);
        if (listed == WaitingShowList.end())
            continue;
        // A copy, since the erase below destroys the listed element before ShowUI uses the
        // request.
        const WaitParam request = *listed;
        // A refusal adds no duplicate, because the request is still listed and is found there. An
        // approval returns before touching the list, so the iterator is still valid for the erase.
        if (IsCanShowUI(request.panelType, request.uiDataBase, request.conditionPanelArray)) {
            WaitingShowList.erase(listed);
            ShowUI(request.panelType, request.uiDataBase);
        }
    }
}

Ref<UIBase> UIPanelManager::GetUIByAllUIDic(std::string_view panelName) const
{
    const Ref<UIBase>* panel = dicAllUI.Find(std::string(panelName));
    return panel ? *panel : nullptr;
}

void UIPanelManager::RemoveDic(std::string_view panelName)
{
    // The name is used as it stands, so it must already be the lower-case key. No hide hook runs,
    // and the next ShowUI makes a new instance.
    dicAllUI.Remove(std::string(panelName));
    dicShowingUI.Remove(std::string(panelName));
}

List<Ref<UIBase>> UIPanelManager::ShowingPanels() const
{
    List<Ref<UIBase>> panels;
    // Absent handles are skipped, so callers can use each panel without checking it.
    for (const auto& [key, panel] : dicShowingUI)
        if (panel)
            panels.Add(panel);
    return panels;
}

Ref<SceneObject> UIPanelManager::GetPanelParen(UILevel uiLevel) const
{
    switch (uiLevel) {
    case UILevel::WorldToScreen: return WorldToScreenTrans;
    case UILevel::Effect: return EffectTrans;
    case UILevel::Top: return TopTrans;
    case UILevel::View: return ViewTrans;
    case UILevel::Dialog: return DialogTrans;
    case UILevel::Guide: return GuideTrans;
    case UILevel::Tips: return TipsTrans;
    }
    return {};
}

} // namespace Pelcro
