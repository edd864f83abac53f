/*
 * A reusable notice whose two Init overloads set its texts, price and confirm action, and whose
 * buttons then run the matching action and close it. The button listeners are attached once in
 * OnInit and read the actions at the time of the tap, so Init can be called for each new notice
 * without listening again.
 */
#include "foundation/ui/Panel_Tips.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"

namespace Pelcro {
namespace {

constexpr std::string_view kFree = "14#3";

} // namespace

REGISTER_COMPONENT(Panel_Tips);

void Panel_Tips::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, Title_Text, Detail_Text, Close_Btn, Confirm_Btn);
    BIND(fields, Cost_Obj, Gold_Img, Diamond_Img, Research_Img, Cost_Text);
}

void Panel_Tips::OnInit()
{
    Listen(Confirm_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        Confirm();
    });
    Listen(Close_Btn->Clicked, [this] { Cancel(); });
}

void Panel_Tips::Init(std::string title, std::string detail, Action confirm)
{
    Close_Btn->SetActive(false);
    Cost_Obj->SetActive(false);
    Title_Text->SetText(std::move(title));
    Detail_Text->SetText(std::move(detail));
    ConfirmAction = std::move(confirm);
}

void Panel_Tips::Init(std::string title, std::string detail, CostType costType, int cost, Action confirm)
{
    // This has to come first, since the plain Init hides the close button and the price that are
    // switched on below.
    Init(std::move(title), std::move(detail), std::move(confirm));
    Close_Btn->SetActive(true);
    Cost_Obj->SetActive(true);
    Gold_Img->SetActive(costType == CostType::Gold);
    Diamond_Img->SetActive(costType == CostType::Diamond);
    Research_Img->SetActive(costType == CostType::Research);
    // A cost of 30 shows as "30", while zero or less shows the translated kFree text instead.
    Cost_Text->SetText(cost > 0 ? std::to_string(cost) : LanguageMgr::GetTranstion(kFree));
}

void Panel_Tips::Confirm()
{
    // A copy, since the action may set up another notice.
    if (const Action action = ConfirmAction)
        action();
    Close();
}

void Panel_Tips::Cancel()
{
    // Copied as in Confirm, so the running action stays alive if it assigns a new CancelAction.
    if (const Action action = CancelAction)
        action();
    PlaySound(Sounds::kClick);
    Close();
}

} // namespace Pelcro
