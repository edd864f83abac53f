/*
 * Announces a town with its banner, name and price, and either sells it or leads on to the town
 * list. OnShow reads whether the town is already open, and that flag picks both the button's word
 * and the branch that Confirm takes.
 */
#include "panels/town/Panel_NewMapNotice.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/town/Panel_Map_l.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kUnlock{19, 12};
constexpr TextKey kGo{19, 13};

} // namespace

REGISTER_COMPONENT(Panel_NewMapNotice);

void Panel_NewMapNotice::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Banner_Img, Title_Text, isGold_Text, Confirm_Btn, Confirm_Text, Close_Btn);
}

void Panel_NewMapNotice::OnInit()
{
    Listen(Confirm_Btn->Clicked, [this] { Confirm(); });
    CloseOnTap(Close_Btn);
}

void Panel_NewMapNotice::OnShow()
{
    const BigInt& price = CurrentMapRow().LockedGold;
    isGold_Text->SetText(GetLongString(price));
    Confirm_Btn->SetInteractable(CurrentTown().Gold >= price);

    // Kept as a member so that OnHide unloads the banner of the same town that was loaded here.
    m_MapId = mPanelData.newMapId;
    isMapLocked = GetMapdataById(m_MapId)->Status != TownStatus::Locked;
    Banner_Img->SetSprite(SpriteMgr::GetMapPanelBannerSpriteById(m_MapId));
    Title_Text->SetText(LanguageMgr::GetTranstion(Map_Data::GetMap_DataByID(m_MapId)->mapName));
    Confirm_Text->SetText(LanguageMgr::GetTranstion(isMapLocked ? kGo : kUnlock));
}

void Panel_NewMapNotice::OnHide()
{
    SpriteMgr::UnloadMapPanelBannerSpriteById(m_MapId);
}

void Panel_NewMapNotice::Confirm()
{
    // The town is already open, so nothing is paid. The list is shown with m_Unlock set, which
    // also opens locked towns within the player's reach.
    if (isMapLocked) {
        Close();
        UIMgr::ShowPanel<Panel_Map_l>({.m_Unlock = true}, UIMgr::OverHud());
    } else if (Hub().UseGold(CurrentMapRow().LockedGold, true)) {
        PlaySound(Sounds::kClick);
        // Written before the list is shown, because the list reads its states from the save. If
        // the payment is refused, the notice stays open.
        GetMapdataById(m_MapId)->Status = TownStatus::Unlocked;
        Close();
        UIMgr::ShowPanel<Panel_Map_l>();
    }
}

} // namespace Pelcro
