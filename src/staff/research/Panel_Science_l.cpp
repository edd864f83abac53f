/*
 * Runs the research panel, from its columns of entries to the payment that starts an item.
 * OnPreLoad makes the entries, and OnShow ties them to the player's records before anything reads
 * those. A selection travels from ScienceBar::isTipsScienceId to scineceId, whose watch fills in
 * the fixed details, while OnUpdate keeps the buttons, price and progress current. Starting an
 * item goes through OnStartClick, Pay and OnUnlock, in that order.
 */
#include "staff/research/Panel_Science_l.h"

#include "ads/AnalyticsMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/Sounds.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "staff/PriceOffer.h"
#include "staff/cards/ScienNpc.h"
#include "staff/managers/Hiring.h"
#include "staff/managers/Panel_GetManager.h"
#include "staff/managers/Panel_StudyNpc_l.h"
#include "staff/research/Panel_SciGoOk.h"
#include "staff/research/ScienceBar.h"
#include "staff/research/TechItem.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"
#include "town/rules/NumberRules.h"

namespace Pelcro {
namespace {

constexpr TextKey kResearching{10, 2};
constexpr TextKey kTakes{10, 24};
constexpr TextKey kComplete{10, 26};
constexpr TextKey kLocked{2, 19};

// The bar exists only with a loaded town, so the panel's code must not reach this between two
// towns.
ScienceBar& Bar()
{
    return *ScienceBar::ScienceBarTips;
}

} // namespace

REGISTER_COMPONENT(Panel_Science_l);

void Panel_Science_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, TechIocn_Img, CD_Img, name_Text, Att_Text, topSei_Text, diamondCur_Text, Tips_Text, CD_Text,
         diamond_Text, Kjd_Text, bar_Obj, ScienceTop_Btn, GoOK_Btn, BtnClose_Btn, m_EntryModel, m_CardModel, m_Groups,
         m_Sheet);
}

void Panel_Science_l::OnInit()
{
    // Kept before a price is first drawn, since ShowPrice needs the colour to go back to.
    m_DefaultColor = diamondCur_Text->GetColor();
    Watch(scineceId, [this](int id) { ShowSelection(id); });
    Listen(ScienceTop_Btn->Clicked, [this] { OnStartClick(); });
    Listen(BtnClose_Btn->Clicked, [this] { OnCloseClick(); });
    Listen(GoOK_Btn->Clicked, [this] {
        UIMgr::ShowPanel<Panel_SciGoOk>()->Init(scineceId);
        PlaySound(Sounds::kClick);
    });
}

void Panel_Science_l::OnPreLoad()
{
    // Ids are positions in the table, counted from 0. An id that already has an entry is passed
    // over, so a second run adds no duplicates.
    for (int id = 0; id < Science_Data::ScienceDataArray.Count(); ++id) {
        if (m_TechItemListId.Contains(id) || !Research::Row(id).IsShown())
            continue;
        TechItem& entry = Duplicate(m_EntryModel, m_Groups[Research::Column(id)]);
        entry.Object().SetName(Format("Tech{0}", id));
        m_TechItemListId.Add(id, entry);
    }
}

void Panel_Science_l::OnShow()
{
    Bar().isTipsShow = false;
    for (const auto& [id, entry] : m_TechItemListId) {
        // Init also creates the player's record if there is none yet. OnConfirmBut and
        // DefaultSelection below read those records, so this loop has to come first.
        entry->Init(id);
        ShowAwardCard(id);
    }
    // When the panel is opened from a notice, Panel_ScienceTips::View grants the awards of the
    // announced items and sets the selection itself.
    if (Bar().EntryMode != ScienceBar::Entry::Notice) {
        OnConfirmBut(Player().Sciences.Keys());
        Bar().isTipsScienceId = DefaultSelection();
    }
    // The manager cards add to the height of a column, so the sheet is measured after they have
    // been made.
    FitSheet();

    // These watches last only while the panel is active, so each show sets them up anew without
    // piling them up.
    Subscriptions& whileShown = Object().WhileActive();
    Watch(Bar().isTipsScienceId, [this](int id) {
        scineceId = id;
        // The selected id may have no entry, as with kNoId or an item that the table does not
        // show.
        if (const Ref<TechItem>* entry = m_TechItemListId.Find(id))
            ScrollView::ScrollIntoView(*entry);
    }).AddTo(whileShown);
    Watch(Player().Diamond, [this](int64_t count) { diamond_Text->SetText(ToText(count)); }).AddTo(whileShown);
    Watch(CurrentTown().ResearchPoints, [this](int count) { Kjd_Text->SetText(ToText(count)); }).AddTo(whileShown);
    // Settles the buttons and texts now rather than at the next frame.
    OnUpdate();
}

void Panel_Science_l::OnCloseClick()
{
    SpriteMgr::UnloadTechIconSprite();
    // Sets the mark straight away, ahead of the bar's next timed refresh.
    Bar().isTipsAnim = ScienceBar::OnTipsAnim();
    // Back to the default, so that the next opening grants awards and picks a selection unless a
    // notice asks otherwise.
    Bar().EntryMode = ScienceBar::Entry::TownHall;
    Bar().isTipsShow = true;
    PlaySound(Sounds::kClick);
    Close();
}

void Panel_Science_l::FitSheet() const
{
    // The layout has to be settled before sizes are read. With columns 300, 520 and 410 high, the
    // sheet becomes 520 high and keeps its width.
    RefreshLayout(m_Sheet);
    float tallest = 0;
    for (const Ref<SceneObject>& group : m_Groups)
        tallest = std::max(tallest, group->Size().y);
    m_Sheet->SetSize({m_Sheet->Size().x, tallest});
}

// Prefers a running item, then the first unfinished one, and falls back to item 0 when all are
// finished. With 0 and 1 finished, 2 open and 4 running, it picks 4.
int Panel_Science_l::DefaultSelection()
{
    const int running = Research::FirstWhere([](const ScienceData& item) { return item.m_UnlockCD.Get(); });
    if (running != kNoId)
        return running;
    return std::max(0, Research::FirstWhere([](const ScienceData& item) { return !item.m_IsCom; }));
}

void Panel_Science_l::ShowAwardCard(int id)
{
    const Science_Property& row = Research::Row(id);
    if (row.awardId == kNoId || !ScienceAward_Data::GetScienceAward_DataByID(row.awardId)->ShowsManagerCard())
        return;
    const int manager = Research::AwardedManager(id);
    // The reference is empty the first time, and only then are the card and its listener made.
    // Later shows reuse the card and just refresh it below.
    Ref<ScienNpc>& card = m_NpcId.GetOrAdd(id);
    if (!card) {
        card = Duplicate(m_CardModel, m_Groups[Research::Column(id)]);
        card->Object().SetName(ToText(manager));
        Listen(card->Object().GetInChildren<Button>()->Clicked,
               [manager, column = row.scieType] { UIMgr::ShowPanel<Panel_StudyNpc_l>()->StudyNpcId(manager, column); });
    }
    card->SettingAtt(manager);
}

void Panel_Science_l::OnConfirmBut(const List<int>& tipsId)
{
    // Each id must have a record. Items already granted are skipped, so the whole list of records
    // can be passed in on every opening.
    for (const int id : tipsId) {
        const ScienceData& item = Player().Sciences.At(id);
        if (item.m_IsCom && !item.m_isGetAward && Research::AwardedManager(id) != kNoId)
            IsGetAward(id);
    }
}

void Panel_Science_l::IsGetAward(int scienId)
{
    // Marked before the rest, so that another pass through OnConfirmBut cannot grant the manager
    // twice. The caller has to know that the item brings a manager, as kNoId is not checked for
    // here.
    Player().Sciences.At(scienId).m_isGetAward = true;
    const int manager = Research::AwardedManager(scienId);
    UIMgr::ShowPanel<Panel_GetManager>()->Init(GetManagerData(manager)->Row());
    EnlistManager(manager);
    ReportLater(AnalyticsMgr::OnManager_HavingAnalytics);
}

void Panel_Science_l::ShowSelection(int id)
{
    if (id == kNoId)
        return;
    const Science_Property& row = Research::Row(id);
    TechIocn_Img->SetSprite(SpriteMgr::GetTechIconMaxSprite(row.iocn));
    name_Text->SetText(Research::Name(id));
    Att_Text->SetText(Research::Effect(id));
    topSei_Text->SetText(LanguageMgr::GetTranstion(kTakes) + APPStaticFunction::FormatIntToStringDate(row.timeCD));
    // Here unlockLevel is the price, the same figure that Pay takes.
    diamondCur_Text->SetText(Format(row.resType == ResearchCurrency::Diamond ? "[4] {0}" : "[1] {0}", row.unlockLevel));
}

void Panel_Science_l::OnUpdate()
{
    // Before anything is selected there is no record to show.
    const ScienceData* item = Player().Sciences.Find(scineceId);
    if (!item)
        return;
    const bool running = item->m_UnlockCD;
    // An item can be started when it is unlocked, not running and not finished. The start button
    // and the tips text exclude each other on this one value.
    const bool canStart = item->m_isUnlock && !running && !item->m_IsCom;

    bar_Obj->SetActive(running);
    topSei_Text->SetActive(!running && !item->m_IsCom);
    // The timer must be running as well as the flag set, because Panel_SciGoOk closes itself on a
    // tap once the timer has ended.
    GoOK_Btn->SetActive(running && CDMgr::IsRunning(TimerName::Research(scineceId)));
    ScienceTop_Btn->SetActive(canStart);
    Tips_Text->SetActive(!canStart);
    if (canStart)
        return ShowPrice(scineceId);
    if (running)
        ShowRunning(scineceId);
    // Startable items have returned above, so one that is neither running nor finished must be
    // locked.
    Tips_Text->SetText(LanguageMgr::GetTranstion(running ? kResearching : item->m_IsCom ? kComplete : kLocked));
}

void Panel_Science_l::ShowRunning(int id)
{
    CD_Img->SetFillAmount(Research::Progress(id));
    CD_Text->SetText(CDMgr::OnCdText(TimerName::Research(id)));
}

void Panel_Science_l::ShowPrice(int id)
{
    const bool affordable = Research::IsAffordable(id);
    // A diamond price is left to ShowPriceOffer. A price in research points only disables the
    // button, and its text gets the default colour back in case a diamond item was shown before.
    if (Research::Row(id).resType == ResearchCurrency::Diamond)
        return ShowPriceOffer(*ScienceTop_Btn, *diamondCur_Text, affordable, m_DefaultColor);
    ScienceTop_Btn->SetInteractable(affordable);
    diamondCur_Text->SetColor(m_DefaultColor);
}

void Panel_Science_l::OnStartClick()
{
    const ScienceData& item = Player().Sciences.At(scineceId);
    // The state is checked again because the button is updated only once a frame, and a second tap
    // must not pay twice. Nothing starts unless Pay succeeds.
    if (!item.m_UnlockCD && !item.m_IsCom && Pay(Research::Row(scineceId)))
        OnUnlock();
}

bool Panel_Science_l::Pay(const Science_Property& row)
{
    // Returns true only when the price has been taken. Research points are compared with the price
    // before the subtraction, so they cannot fall below zero.
    const int price = row.unlockLevel;
    if (row.resType == ResearchCurrency::Diamond && PayDiamonds(price)) {
        ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, false, price, GemSource::Research);
        return true;
    }
    if (row.resType == ResearchCurrency::Research && Research::IsAffordable(row.id)) {
        CurrentTown().ResearchPoints -= price;
        return true;
    }
    return false;
}

void Panel_Science_l::OnUnlock()
{
    const int id = scineceId;
    Player().Sciences.At(id).m_UnlockCD = true;
    // The timer's name is built from the id in the same way wherever progress, time left or an
    // early finish is asked for, so it must match here.
    CDMgr::AddTimesCD(TimerName::Research(id), Research::Row(id).timeCD, id, true);
    // Comes after the timer has started, because OnTipsAnim leaves out items whose timer is
    // running.
    Bar().IsTipsObjShow();
    PlaySound(Sounds::kUpgrade);
}

} // namespace Pelcro
