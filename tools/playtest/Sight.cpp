/*
 * Answers what is on the screen by asking the panel manager for its showing panels and comparing
 * their names. OnPanel gives an object or null, which IsLive accepts, so the two can be chained
 * without a check between them. IsTownFree builds on PanelsOverHud.
 */
#include "playtest/Sight.h"

#include "engine/ui/Selectable.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "town/GameMgr.h"

namespace playtest {
namespace {

using namespace Pelcro;

std::string_view NameOf(const UIBase& panel)
{
    return PanelName(typeid(panel));
}

} // namespace

Ref<SceneObject> OnPanel(std::string_view path)
{
    // Without a slash the whole path is the panel's name, and the panel's own object is returned.
    const std::size_t slash = path.find('/');
    for (const Ref<UIBase>& panel : UIPanelManager::Instance().ShowingPanels())
        if (NameOf(*panel) == path.substr(0, slash))
            return slash == path.npos ? Ref(panel->Object()) : panel->Object().Find(path.substr(slash + 1));
    return nullptr;
}

bool IsLive(const Ref<SceneObject>& object)
{
    if (!object || !object->IsActiveInHierarchy())
        return false;
    // An object without a Selectable, such as a picture or a shop, is live as soon as it is
    // active.
    const Ref<Selectable> control = object->Get<Selectable>();
    return !control || control->IsUsable();
}

std::vector<std::string> PanelsOverHud()
{
    std::vector<std::string> names;
    for (const Ref<UIBase>& panel : UIPanelManager::Instance().ShowingPanels())
        if (const std::string_view name = NameOf(*panel); name != "Panel_Menu" && name != "Panel_Status")
            names.emplace_back(name);
    return names;
}

bool IsTownFree()
{
    return GameMgr::GetCurrentDataMgr() && UIMgr::UIOpened<Panel_Menu>() && PanelsOverHud().empty() &&
           !UIPanelManager::Instance().m_BlockClick && !GameMgr::m_OnMapGuide && !GameMgr::Instance().m_CameraLocked;
}

} // namespace playtest
