/*
 * Gives the tutorial's steps their common moves: holding taps and the camera, having dialog read,
 * and leading the player to a building. The waits look again once a frame, so a step strings them
 * together with co_await. The tap block is one flag for the whole game and Say lifts it, so a step
 * that wants taps held after a dialog has to block them again.
 */
#include "tutorial/Stagecraft.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIMgr.h"
#include "panels/shop/UI_ShopInfo.h"
#include "shops/Shop.h"
#include "town/DataMgr.h"
#include "town/camera/TargetFocus.h"
#include "tutorial/Panel_Dialog.h"
#include "tutorial/guides/MapGuide.h"

#include <algorithm>

namespace Pelcro::Stagecraft {
namespace {

// The waiting list keeps one request a panel, so a dialog queued there could be replaced by another and never be heard
// of again. The steps do their own waiting.
Routine WaitForBareHud()
{
    // One panel from outside the HUD's set keeps the wait going; with no panel showing at all it
    // ends at once.
    const ShowConditions hud = UIMgr::OverHud();
    const auto isHud = [&](const Ref<UIBase>& panel) { return hud.panels.Contains(panel->Object().Name()); };
    while (!std::ranges::all_of(UIPanelManager::Instance().ShowingPanels(), isHud))
        co_await NextFrame();
}

} // namespace

void BlockTaps()
{
    UIPanelManager::Instance().m_BlockClick = true;
}

void UnblockTaps()
{
    UIPanelManager::Instance().m_BlockClick = false;
}

void FocusOn(Target target)
{
    TargetFocus::Instance().Focus(target, true);
}

void ClearFocus()
{
    TargetFocus::Instance().ClearFocus();
}

void ReleasePlayer()
{
    UnblockTaps();
    ClearFocus();
}

Shop& FirstShop()
{
    Shop& shop = *Hub().GetShopByIndex(0);
    shop.m_Tutorial = false;
    return shop;
}

Dialog Lines(NpcType speaker, std::span<const std::string_view> keys)
{
    Dialog lines;
    for (const std::string_view key : keys)
        lines.emplace_back(key, speaker);
    return lines;
}

Routine Say(Dialog lines, bool bySide)
{
    UnblockTaps();
    while (UIMgr::UIOpened<Panel_Dialog>())
        co_await NextFrame();
    const Ref<Panel_Dialog> box =
        UIMgr::ShowPanel<Panel_Dialog>({.m_DialogContent = std::move(lines), .m_DialogBySide = bySide});
    // The box going inactive is what counts as the lines having been read.
    while (box->IsActive())
        co_await NextFrame();
}

Routine Say(NpcType speaker, std::string_view line, bool bySide)
{
    return Say(Dialog{DialogInfo(line, speaker)}, bySide);
}

Routine SayOverHud(Dialog lines)
{
    UnblockTaps();
    co_await WaitForBareHud();
    co_await Say(std::move(lines));
}

Routine LeadTo(Ref<IPick> building, Ref<SceneObject> sight, Ref<SceneObject> guidePos)
{
    const Ref<MapGuide> guide = GameMgr::GetCurrentMapGuide();
    // After the tap the building's panel is up, so the next round rests in WaitForBareHud until it
    // closes. Code placed after a co_await of this routine would not be reached.
    for (;;) {
        co_await WaitForBareHud();
        FocusOn(sight);
        guide->Init(
            guidePos, [building] { building->OnPick(); }, true);
        co_await Until([&guide] { return !guide->IsActive(); });
    }
}

Routine LeadToFirstShop()
{
    Shop& shop = FirstShop();
    return LeadTo(shop, shop.Sprite_Land->Object(), shop.m_ShopInfo->GuidePos()->Object());
}

} // namespace Pelcro::Stagecraft
