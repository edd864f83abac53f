/*
 * Lets the player put another manager in the place of the one on top. MyEeceiveNpcIdTop fills the
 * top card, and OnNpcInfo sorts the available managers into an idle and a working group. A tap on
 * a card reaches OnReplaceNpcObjBtn, which moves the posts, puts the chosen manager on top and
 * builds both groups again. curNpcId keeps the manager from the opening throughout, so that
 * closing can tell whether the shop has changed hands.
 */
#include "staff/managers/Panel_ReplaceNpc_l.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "shops/ShopTexts.h"
#include "staff/cards/ReplaceNpc.h"
#include "staff/managers/Panel_JobsNpc_l.h"
#include "staff/managers/Panel_StudyNpc_l.h"
#include "town/DataMgr.h"
#include "town/rules/ManagerRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kTitleWithoutShop{5, 85};

} // namespace

REGISTER_COMPONENT(Panel_ReplaceNpc_l);

void Panel_ReplaceNpc_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, HeadTop_Obj, unusedNpc_obj, workingNpc_obj, GroupType1_Obj, GroupType2_Obj, JonIocn_Obj,
         workingTips_Text, m_HireRow, Title_Text, Job_Btn, Close_Btn);
}

void Panel_ReplaceNpc_l::OnInit()
{
    Listen(Close_Btn->Clicked, [this] { OnCloseClick(); });
    Listen(Job_Btn->Clicked, [this] { OnHireClick(); });
}

void Panel_ReplaceNpc_l::OnShow()
{
    Watch(Player().Diamond, [this](int64_t diamonds) {
        JonIocn_Obj->SetActive(APPStaticFunction::IsJobDiamond(diamonds));
    }).AddTo(Object().WhileActive());
    GroupType1_Obj->GetInParent<ScrollView>()->ScrollToStart();
}

void Panel_ReplaceNpc_l::OnHide()
{
    SpriteMgr::NPCSpUnloadAsset(curNpcId);
}

void Panel_ReplaceNpc_l::MyEeceiveNpcIdTop(int i, int shopId, StaffOpener v)
{
    curNpcId = i;
    m_ShopId = shopId;
    addUIType = v;
    // Has to come before OnNpcInfo, which reads the top card's id to leave that manager out of the
    // groups.
    HeadTop_Obj->SettingAtt(i);
    OnNpcInfo();
    Title_Text->SetText(shopId == kNoId ? LanguageMgr::GetTranstion(kTitleWithoutShop) : ShopTexts::Name(shopId));
}

void Panel_ReplaceNpc_l::OnNpcInfo()
{
    List<int> idleing, working;
    // Managers who are locked or away on a job appear in neither group.
    for (const auto& [id, manager] : Player().Managers)
        if (manager.m_Unlocked && manager.IsJob == JobState::Free && id != HeadTop_Obj->id)
            (manager.RunsShop() ? working : idleing).Add(id);

    workingTips_Text->SetActive(working.empty());
    m_HireRow->SetActive(idleing.empty());
    DictonarySort(std::move(working), workingNPCobj);
    DictonarySort(std::move(idleing), idleingNPCobj);
}

void Panel_ReplaceNpc_l::DictonarySort(List<int> managers, Cards& cards)
{
    // Most stars first, and equals keep the order they have in the player's data: stars of 2, 5, 4
    // and 5 come out as 5, 5, 4, 2.
    std::ranges::stable_sort(managers, std::greater{}, [](int id) { return GetManagerData(id)->m_IsStudyNum.Get(); });
    for (const auto& [id, card] : cards)
        card->SetActive(false);
    // A group's first child is its heading.
    for (int place = 0; place < managers.Count(); ++place)
        OnInstantiate(managers[place], place + 1);
}

void Panel_ReplaceNpc_l::OnInstantiate(int npcId, int numChild)
{
    // This test must agree with the split in OnNpcInfo, so that the card comes from the map that
    // DictonarySort has just hidden. A manager who changes groups gets a second card there, and
    // the first stays hidden in its old map for later.
    const bool works = GetManagerData(npcId)->RunsShop();
    Ref<ReplaceNpc>& card = (works ? workingNPCobj : idleingNPCobj).GetOrAdd(npcId);
    if (!card) {
        card = works ? Duplicate(workingNpc_obj, GroupType2_Obj) : Duplicate(unusedNpc_obj, GroupType1_Obj);
        card->Object().SetName(ToText(npcId));
    }
    card->SettingAtt(npcId);
    card->SetActive(true);
    card->Object().SetSiblingIndex(numChild);
}

void Panel_ReplaceNpc_l::OnReplaceNpcObjBtn(const ReplaceNpc& card)
{
    PlaySound(Sounds::kClick);
    const int chosen = card.id;
    // The swap needs the old id from the top card, so it runs before the card is given the chosen
    // manager.
    IsReplaceNpcData(HeadTop_Obj->id, chosen);
    HeadTop_Obj->SettingAtt(chosen);
    Hub().SetTaskDayNumId(DailyCounter::kManagerReplaced, 1);
    OnNpcInfo();
}

bool Panel_ReplaceNpc_l::IsReplaceNpcData(int NpcID, int m_DataID) const
{
    // Read before any SetManager call, which may change where the chosen manager works.
    const int otherShop = GetManagerData(m_DataID)->m_CurrentShop;
    // With nobody on top, or an idle manager chosen, there is no second shop to fill, and one
    // assignment is enough.
    if (NpcID == kNoId || otherShop == kNoId) {
        DataMgr::SetManager(m_ShopId, m_DataID, false);
        return NpcID != kNoId;
    }
    // Both have work to trade: if the top manager runs shop 3 and the chosen one shop 7, the
    // chosen goes to 3 and the other to 7. A top manager without a shop simply takes over 7.
    if (GetManagerData(NpcID)->RunsShop())
        DataMgr::SetManager(m_ShopId, m_DataID, false);
    DataMgr::SetManager(otherShop, NpcID, false);
    return true;
}

void Panel_ReplaceNpc_l::OnStudyObjBtn(const ReplaceNpc& card)
{
    if (card.id != kNoId)
        UIMgr::ShowPanel<Panel_StudyNpc_l>()->StudyNpcId(card.id);
}

void Panel_ReplaceNpc_l::OnHireClick() const
{
    PlaySound(Sounds::kClick);
    // Passes on shop and opener, so that a new hire can take this shop and the hiring panel can
    // return to the same place.
    UIMgr::ShowPanel<Panel_JobsNpc_l>()->AddShop(m_ShopId, addUIType);
}

void Panel_ReplaceNpc_l::OnCloseClick()
{
    PlaySound(Sounds::kClick);
    // Compares the outcome, not the taps: swapping away and back again counts as no change, and
    // without a shop there is nothing to compare.
    const bool managerChanged = m_ShopId != kNoId && GetShopdata(m_ShopId)->m_CurrentManager != curNpcId;
    ReturnToOpener(*this, addUIType, m_ShopId, managerChanged);
}

} // namespace Pelcro
