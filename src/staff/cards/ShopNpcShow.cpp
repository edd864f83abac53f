/*
 * Shows one shop with its manager, and offers training, replacement or hiring. shaopId has to be
 * set before SettingAtt, which takes the shop's name and icon from it. ShowTraining stores the
 * price in m_Price, and OnUpdate compares it with the town's gold in each update, so the button
 * follows the gold without a refill.
 */
#include "staff/cards/ShopNpcShow.h"

#include "data/Staffing.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shops/ShopTexts.h"
#include "staff/managers/Panel_JobsNpc_l.h"
#include "staff/managers/Panel_ReplaceNpc_l.h"
#include "staff/managers/Training.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kBecomes{5, 117};

} // namespace

REGISTER_COMPONENT(ShopNpcShow);

void ShopNpcShow::Describe(Fields& fields)
{
    NpcMangerUIData::Describe(fields);
    BIND(fields, ShopName_Text, Act_Text, TextGold, m_ShopIcon, Npc_obj, NotNpc_Obj, MAX_Img, Replace_Btn,
         ReplaceTop_Btn, NotNpc_Btn, txiaoSkeleton);
}

void ShopNpcShow::OnInit()
{
    // The handlers capture the card, not its values, so a tap uses the id and shaopId held at that
    // moment.
    Listen(Replace_Btn->Clicked, [this] {
        // Plays on the tap itself, before it is known whether the training succeeds.
        txiaoSkeleton->SetAnimation(0, "new", false);
        OnStudyNpcButtonDiam();
    });
    Listen(NotNpc_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        UIMgr::ShowPanel<Panel_JobsNpc_l>()->AddShop(shaopId, StaffOpener::ShopList);
    });
    Listen(ReplaceTop_Btn->Clicked, [this] {
        PlaySound(Sounds::kClick);
        UIMgr::ShowPanel<Panel_ReplaceNpc_l>()->MyEeceiveNpcIdTop(id, shaopId, StaffOpener::ShopList);
    });
}

void ShopNpcShow::SettingAtt(int i)
{
    NpcMangerUIData::SettingAtt(i);
    ShopName_Text->SetText(ShopTexts::Name(shaopId));
    m_ShopIcon->SetSprite(SpriteMgr::GetNpcSpriteShopId(shaopId));
    NotNpc_Obj->SetActive(id == kNoId);
    Npc_obj->SetActive(id != kNoId);
    // ShowTraining reads NpcData without a test, so an empty card must not reach it.
    if (id != kNoId)
        ShowTraining();
}

void ShopNpcShow::ShowTraining()
{
    const SkillText skill = GetParam(true);
    std::string line = skill.label + " " + skill.value;
    const bool canTrain = CanGainStar(*NpcData);
    if (canTrain) {
        line += Format("{0} <color=#269b14>{1}</color>", LanguageMgr::GetTranstion(kBecomes),
                       ShowNpcAtrNum(*NpcData, NpcData->m_IsStudyNum));
        // For a manager who can gain no more stars m_Price keeps its old value, which does not
        // show, as the button is hidden then.
        m_Price = StarGold();
        TextGold->SetText(GetLongString(m_Price));
    }
    Act_Text->SetText(std::move(line));
    Replace_Btn->SetActive(canTrain);
    MAX_Img->SetActive(!canTrain);
}

void ShopNpcShow::OnUpdate()
{
    // The exact price is enough: 500 gold pays for 500.
    Replace_Btn->SetInteractable(CurrentTown().Gold >= m_Price);
}

void ShopNpcShow::OnStudyNpcButtonDiam()
{
    PlaySound(Sounds::kClick);
    // Success changes the skill line, the price and perhaps whether more training is possible, so
    // the whole card is filled again.
    if (NpcData && TrainManager(*NpcData))
        SettingAtt(id);
}

BigInt ShopNpcShow::StarGold() const
{
    return NextStarPrice(id);
}

} // namespace Pelcro
