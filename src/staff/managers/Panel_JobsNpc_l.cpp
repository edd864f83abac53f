/*
 * Shows the drawn candidates as cards, takes diamonds for a hire and gives out new draws, free or
 * paid. A hire goes from DialogShowBut through OnConfirmBut to the welcome popup, whose closing
 * closes this panel as well. A refresh goes from Refresh through DrawCandidates to
 * RevealCandidates, which flips the cards in one after another. The timer, the diamond balance and
 * the finished flips all lead to ShowRefreshOffer, which works out the state of the refresh button
 * afresh.
 */
#include "staff/managers/Panel_JobsNpc_l.h"

#include "ads/AnalyticsMgr.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/ui/UIMgr.h"
#include "staff/PriceOffer.h"
#include "staff/cards/JobNpc.h"
#include "staff/managers/Hiring.h"
#include "staff/managers/Panel_GetManager.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kRefreshIn{5, 91};
constexpr TextKey kAllHired{5, 100};
constexpr TextKey kAllOnOffer{5, 107};
constexpr std::string_view kGuideLine = "1#68";
constexpr std::string_view kRefreshColor = "C06124";

constexpr float kSecondsBetweenCards = 0.4f;
// Nobody should pay for a refresh that is about to be free.
constexpr float kSecondsWithoutPaidRefresh = 10;

int PaidRefreshPrice()
{
    return ToInt(Constants().jobsExpDiamond);
}

} // namespace

REGISTER_COMPONENT(Panel_JobsNpc_l);

void Panel_JobsNpc_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, GameObj_obj, Advanced_Btn, Close_Btn, GameDiamonds_Text, Diamonds_Text, TimeCD_Text, Time_Text,
         AllNpc_Text, BtnDiamonds_Obj, Make_Obj, m_EmptyDesk);
}

void Panel_JobsNpc_l::OnInit()
{
    Listen(Advanced_Btn->Clicked, [this] { Refresh(); });
    Listen(Close_Btn->Clicked, [this] { OnCloseBtn(); });
}

void Panel_JobsNpc_l::OnShow()
{
    NpcDataId = kNoId;
    // Forgets the shop and opener of an earlier showing. The caller's own AddShop has to come
    // after ShowPanel, or this would wipe it.
    AddShop(kNoId, StaffOpener::None);
    NpcShow(true);
    // Clears what a reveal left behind if the panel was hidden midway; a count still above zero
    // would keep the refresh button disabled.
    EndReveal();
    WatchRefreshTimer();
    Watch(Player().Diamond, [this](int64_t diamonds) {
        GameDiamonds_Text->SetText(ToText(diamonds));
        ShowRefreshOffer();
    }).AddTo(Object().WhileActive());
    OnGuide();
}

void Panel_JobsNpc_l::OnHide()
{
    m_Guide.Clear();
}

void Panel_JobsNpc_l::AddShop(int ShopId, StaffOpener type)
{
    m_ShopId = ShopId;
    m_type = type;
}

void Panel_JobsNpc_l::OnGuide()
{
    if (!TutorialMgr::IsGuiding(TutorialSteps::kManager))
        return;
    const auto skip = [] { TutorialMgr::Complete(TutorialSteps::kManager); };
    // Without the first manager's card there is nothing to point at, so the step is completed
    // rather than left waiting. The card itself exists by now because OnShow calls NpcShow before
    // OnGuide.
    if (!CandidatesOnOffer().Contains(kFirstManager))
        return skip();
    m_Guide.Say({kGuideLine, NpcType::Skeleton_Dog},
                [this, skip] { m_Guide.Point({NPCobj.At(kFirstManager)->buyDiamond_But}, {}, skip); });
}

void Panel_JobsNpc_l::DialogShowBut(const JobNpc& card)
{
    PlaySound(Sounds::kClick);
    NpcDataId = card.id;
    OnConfirmBut();
}

void Panel_JobsNpc_l::OnConfirmBut()
{
    const int price = HirePrice(NpcDataId);
    if (!PayDiamonds(price))
        return;
    EnlistManager(NpcDataId);
    // The tutorial's manager takes the shop at once, the others when the panel closes. The second
    // call on closing does no harm, as it passes over a manager who runs a shop by then.
    if (NpcDataId == kFirstManager)
        PutHireInCharge();
    NPCobj.At(NpcDataId)->SetActive(false);
    ShowRefreshOffer();
    ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, false, price, GemSource::Hiring);
    UIMgr::ShowPanel<Panel_GetManager>()->Init(GetManagerData(NpcDataId)->Row(), Guarded([this] { OnCloseBtn(); }));
}

void Panel_JobsNpc_l::PutHireInCharge() const
{
    const Found<ManagerData> hire = GetManagerData(NpcDataId);
    // NpcDataId is set by the press of a hire button, before payment, so m_Unlocked is what tells
    // a real hire from one that could not be paid.
    if (m_ShopId != kNoId && hire && hire->m_Unlocked && !hire->RunsShop())
        DataMgr::SetManager(m_ShopId, NpcDataId, false);
}

void Panel_JobsNpc_l::OnCloseBtn()
{
    // The post is filled before the opener returns, so that it can show the new manager.
    PutHireInCharge();
    ReturnToOpener(*this, m_type, m_ShopId, NpcDataId != kNoId);
    PlaySound(Sounds::kClick);
}

void Panel_JobsNpc_l::NpcShow(bool shown)
{
    // Cards outlive the offer they were made for. Hiding the whole map first removes those of
    // managers who have been hired or replaced by a new draw.
    for (const auto& [id, card] : NPCobj)
        card->SetActive(false);
    for (const int id : CandidatesOnOffer()) {
        Ref<JobNpc>& card = NPCobj.GetOrAdd(id);
        if (!card) {
            card = Duplicate(GameObj_obj, GameObj_obj->Object().Parent());
            card->Object().SetName(ToText(id));
        }
        card->SettingAtt(id);
        // Moving the cards in turn makes their sibling order depend on this draw alone, not on
        // when each was first made.
        card->Object().MoveToFront();
        card->SetActive(shown);
    }
}

void Panel_JobsNpc_l::RevealCandidates()
{
    const List<int> candidates = CandidatesOnOffer();
    const bool oneByOne = Constants().jobsisTimeCD > 0 && !candidates.empty();
    // Even when the cards stay hidden, this creates them, and the loop below needs them in NPCobj.
    NpcShow(!oneByOne);
    if (!oneByOne)
        return;

    // Set before the routines start, since each takes one off when its flip is done. With three
    // candidates it starts at 3, and the flips begin after 0, 0.4 and 0.8 seconds.
    m_StillWrapped = candidates.Count();
    Make_Obj->SetActive(true);
    for (int place = 0; place < Make_Obj->ChildCount(); ++place)
        Make_Obj->Child(place).SetActive(place < candidates.Count());
    // The place also picks the wrapping in Make_Obj, which therefore needs at least as many
    // children as there are candidates.
    for (int place = 0; place < candidates.Count(); ++place)
        Start(FlipIn(NPCobj.At(candidates[place]), place));
}

Routine Panel_JobsNpc_l::FlipIn(Ref<JobNpc> card, int place)
{
    co_await Seconds(static_cast<float>(place) * kSecondsBetweenCards);
    Make_Obj->Child(place).SetActive(false);
    co_await card->FlipIn();
    // Counted down after the flip, not at its start, so the last card to finish ends the reveal
    // and frees the refresh button.
    if (--m_StillWrapped == 0)
        EndReveal();
    ShowRefreshOffer();
}

void Panel_JobsNpc_l::EndReveal()
{
    m_StillWrapped = 0;
    Make_Obj->SetActive(false);
    for (const auto& [id, card] : NPCobj)
        card->Settle();
}

void Panel_JobsNpc_l::Refresh()
{
    PlaySound(Sounds::kClick);
    // Kept in a local because the flag is cleared below while DrawCandidates still needs it: a
    // free draw prefers the common pool, a paid one the advanced. A paid draw leaves timer and
    // flag alone, and a failed payment leaves the candidates as they are.
    const bool free = Player().isFreeJob;
    if (free) {
        CDMgr::AddTimesCD(TimerName::kCandidateRefresh, Constants().isJobTimeCD, true);
        CDMgr::OnCdReset(TimerName::kCandidateRefresh);
        Player().isFreeJob = false;
    } else if (!PayDiamonds(PaidRefreshPrice())) {
        return;
    }
    DrawCandidates(free);
    RevealCandidates();
    WatchRefreshTimer();
}

void Panel_JobsNpc_l::WatchRefreshTimer()
{
    // Refresh comes here again while the panel is open, and without ending the old watch each
    // refresh would add another.
    m_TimerWatch.End();
    m_TimerWatch = Watch(CDMgr::GetCDNum(TimerName::kCandidateRefresh), [this](float secondsLeft) {
                       if (secondsLeft <= 0 && CDMgr::GetTimesCD(TimerName::kCandidateRefresh))
                           Player().isFreeJob = true;
                       ShowRefreshOffer();
                   }).AddTo(Object().WhileActive());
}

void Panel_JobsNpc_l::ShowRefreshOffer()
{
    const int leftToHire = OnIsJobAllNpc().Count();
    const int onOffer = CandidatesOnOffer().Count();
    // Equal counts mean that a new draw could bring nobody new. With 5 left and 3 on offer the
    // button shows; with 2 and 2 it gives way to the note that all are on offer, and with 0 and 0
    // to the one that all are hired.
    const bool nobodyElse = leftToHire == onOffer;

    m_EmptyDesk->SetActive(onOffer == 0);
    AllNpc_Text->SetText(nobodyElse ? LanguageMgr::GetTranstion(leftToHire == 0 ? kAllHired : kAllOnOffer) : "");
    Advanced_Btn->SetActive(!nobodyElse);
    TimeCD_Text->SetActive(!nobodyElse);
    TimeCD_Text->SetText(LanguageMgr::GetTranstion(kRefreshIn) + CDMgr::OnCdText(TimerName::kCandidateRefresh));
    ShowRefreshPrice();
}

void Panel_JobsNpc_l::ShowRefreshPrice() const
{
    // The order of the cases matters: a running reveal blocks the button even when a free refresh
    // is due, and a free refresh comes before any look at the timer.
    const bool revealing = m_StillWrapped > 0;
    Time_Text->SetActive(revealing);
    BtnDiamonds_Obj->SetActive(!revealing);

    const float wait = CDMgr::GetCDNum(TimerName::kCandidateRefresh);
    if (revealing) {
        // This counts cards, not seconds: three unfinished flips read 00:03.
        Time_Text->SetText(Format("00:0{0}", m_StillWrapped));
        Advanced_Btn->SetInteractable(false);
    } else if (Player().isFreeJob) {
        ShowDiamondOffer(*Advanced_Btn, *Diamonds_Text, 0, kRefreshColor);
    } else if (wait > 0 && wait <= kSecondsWithoutPaidRefresh) {
        WithdrawDiamondOffer(*Advanced_Btn, *Diamonds_Text, PaidRefreshPrice());
    } else {
        ShowDiamondOffer(*Advanced_Btn, *Diamonds_Text, PaidRefreshPrice(), kRefreshColor);
    }
}

} // namespace Pelcro
