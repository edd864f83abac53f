/*
 * Shows a customer's picture with either the purse or, below the needed level, the level at which
 * it comes. Info chooses one of three looks and switches the parts on or off before filling them:
 * a grey sprite, a moving figure or a portrait. The two picture helpers share Customer_Img, so
 * each sets its shading.
 */
#include "shops/customers/CustomerShow.h"

#include "data/Player.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/ShaderHelp.h"
#include "foundation/assets/SkeletonHelp.h"
#include "foundation/assets/SpriteMgr.h"
#include "shops/customers/AIMgr.h"
#include "shops/customers/AiData.h"

namespace Pelcro {
namespace {

constexpr TextKey kComesAtLevel{10, 46};

} // namespace

REGISTER_COMPONENT(CustomerShow);

void CustomerShow::Describe(Fields& fields)
{
    BIND(fields, Customer_Img, Customer_Anim, goldIocn, Atr_Text, unk_Text);
}

void CustomerShow::Info(int id, int unk)
{
    const int picture = CustomerRank_Data::GetCustomerRank_DataByIndex(id)->view;
    // unk is the level needed: with 5, a player at level 5 sees the customer unlocked.
    const bool unlocked = Player().Level >= unk;
    // Only the first town's customers have animated figures.
    const bool animated = unlocked && GetCurrentMapId() == 0;
    Customer_Img->SetActive(!animated);
    Customer_Anim->SetActive(animated);
    goldIocn->SetActive(unlocked);
    unk_Text->SetActive(!unlocked);

    if (!unlocked) {
        ShowLocked(picture);
        return unk_Text->SetText(LanguageMgr::GetTranstion(kComesAtLevel, unk));
    }
    if (animated)
        SkeletonHelp::Show(Customer_Anim, "npc_breath", "breath", true, std::to_string(picture));
    else
        ShowPortrait(picture);
    Atr_Text->SetText(GetLongString(AIMgr::PurseOf(id)));
}

void CustomerShow::ShowLocked(int picture)
{
    ShaderHelp::SetSpriteGray(Customer_Img);
    Customer_Img->SetSprite(SpriteMgr::GetCustomerSpritesById(picture, static_cast<int>(AIDirection::右下),
                                                              static_cast<int>(AiType::WaveCustomer)));
}

void CustomerShow::ShowPortrait(int picture)
{
    // The image may still be grey from ShowLocked if the same entry has been unlocked since.
    ShaderHelp::SetSpriteNormal(Customer_Img);
    Customer_Img->SetColor(kWhite);
    Customer_Img->SetSprite(SpriteMgr::GetCustomersId(picture));
    Customer_Img->Object().SetScale(1);
    // The native size comes from the sprite, so it is set after it.
    Customer_Img->SetNativeSize();
}

} // namespace Pelcro
