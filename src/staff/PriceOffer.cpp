/*
 * Shows prices according to what the player can pay, and takes payments in diamonds.
 * IAPDiamondEntrance decides what happens to a price out of reach: the button stays live and
 * PayDiamonds opens the confirmation panel, or the button goes dead.
 */
#include "staff/PriceOffer.h"

#include "ads/store/Panel_DiamondConfirm.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ui/UIMgr.h"
#include "town/DataMgr.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kFree{14, 3};
constexpr Color kShortColor{1, 0, 0, 1};
constexpr std::string_view kWithdrawnColor = "4B6569";

} // namespace

void ShowPriceOffer(Button& button, Text& label, bool affordable, Color usual)
{
    const bool leadsToStore = !affordable && APPStaticFunction::IAPDiamondEntrance();
    button.SetInteractable(affordable || leadsToStore);
    label.SetColor(leadsToStore ? kShortColor : usual);
}

void ShowDiamondOffer(Button& button, Text& label, int price, std::string_view usual)
{
    // For a price of 50, a player with 50 diamonds sees the usual colour and one with 49 sees red
    // or the withdrawn look. The withdrawn case returns early, or the last line would enable its
    // button again.
    if (price <= 0)
        label.SetText(APPStaticFunction::SetColorStr(usual, LanguageMgr::GetTranstion(kFree)));
    else if (Player().Diamond >= price)
        label.SetText(APPStaticFunction::SetColorStr(usual, ToText(price)));
    else if (APPStaticFunction::IAPDiamondEntrance())
        label.SetText(Format("<color=red>{0}</color>", price));
    else
        return WithdrawDiamondOffer(button, label, price);
    button.SetInteractable(true);
}

void WithdrawDiamondOffer(Button& button, Text& label, int price)
{
    label.SetText(APPStaticFunction::SetColorStr(kWithdrawnColor, ToText(price)));
    button.SetInteractable(false);
}

bool PayDiamonds(int price)
{
    if (Hub().UseDiamond(price, true))
        return true;
    // The panel gets the whole price, not the shortfall.
    if (APPStaticFunction::IAPDiamondEntrance())
        UIMgr::ShowPanel<Panel_DiamondConfirm>({.m_DiamondReqired = price});
    return false;
}

} // namespace Pelcro
