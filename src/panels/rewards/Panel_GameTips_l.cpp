/*
 * Works through a queue of levels owed, one popup for each. OnShow takes the front entry, fixes
 * its gold and its one extra, and starts a clip whose events reveal first the extra and then the
 * buttons. ClosePanel hands over the gold and removes the entry, while PayUnclaimed pays all
 * entries at once and leaves them to be shown as paid. The queue is static and so outlives the
 * popup; m_Unclaimed and m_ShowsOwed tell OnHide whether an entry still has to go.
 */
#include "panels/rewards/Panel_GameTips_l.h"

#include "ads/AnalyticsMgr.h"
#include "ads/VideoOffer.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ActionExtension.h"
#include "foundation/MusicMgr.h"
#include "foundation/Scaling.h"
#include "foundation/assets/SkeletonHelp.h"
#include "foundation/assets/SpriteMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "panels/town/Panel_NewMapNotice.h"
#include "staff/research/ScienceBar.h"
#include "town/DataMgr.h"
#include "town/rules/LevelRules.h"
#include "tutorial/TutorialMgr.h"

namespace Pelcro {
namespace {

constexpr TextKey kNewCustomer{27, 5};
constexpr TextKey kNewView{27, 6};
constexpr TextKey kNewTown{27, 7};
constexpr TextKey kDoubleIt{29, 17};
constexpr TextKey kCollect{2, 37};
constexpr TextKey kOk{2, 26};

constexpr int kVideoFactor = 2;
constexpr float kVideoTapDelay = 0.05f;

// The clip starts slowly, to leave time for what the level brings.
constexpr float kSlowSpeed = 0.4f;
constexpr float kSkipSpeed = 1.2f;

// The template holds the picture of the second town.
constexpr int kFirstLoadedTownPicture = 2;
constexpr int kTownPictureStage = 1;

const Level_Property& LevelRow(int level)
{
    // The level must have a row in the table.
    return *Level_Data::GetLevel_DataByID(level);
}

const Map_Property& TownAt(int index)
{
    return *Map_Data::GetMap_DataByIndex(index);
}

bool IsNextTownInReach(int level)
{
    // This is a position in the player's list of towns, not a town id. The count is checked first,
    // so that no row past the end is read: with three towns and MapIndex 2, next is 3 and the
    // answer is no.
    const int next = Player().MapIndex + 1;
    return next < GameMapList_Data::GetGameMapList_DataByID(Player().MapListId)->mapIndex.Count() &&
           level >= TownAt(next).levelLimit;
}

BigInt GoldFor(int level)
{
    // The level's gold is a factor on the minute bonus of the moment, so a later call can give
    // another sum. That is why the popup keeps its result in m_GoldGet.
    return BigMultiply(GetMinuteBonus(), LevelRow(level).gold);
}

void AskForTheNext()
{
    // Without a hub nothing is asked for, and the level simply stays owed.
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr(); hub && Panel_GameTips_l::IsOwed())
        hub->ShowLevelUp();
}

} // namespace

REGISTER_COMPONENT(Panel_GameTips_l);

void Panel_GameTips_l::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_Animator, m_Burst, m_Ribbon);
    BIND(fields, LevelNow_Text, SpendingPowerPre_Text, SpendingPowerNow_Text, PointGet_Text, GoldGet_Text);
    BIND(fields, m_ExtraRoom, RewardPlusBg_Obj, RewardPlusTitle_Text, Customer_Obj, View_Obj, Map_Obj);
    BIND(fields, m_CustomerFigure, Customer_Img, Gold_Text, MapView_Img, NewCity_Img);
    BIND(fields, Video_Btn, VideoBtn_Text, AdsIcon_Img, m_Offer, Skip_Btn, Close_Btn, ConfirmClose_Btn,
         ConfirmClose_Text);
    BIND_ACTION(fields, Plus_Show);
    BIND_ACTION(fields, ImgAnima);
    BIND_ACTION(fields, Confirm_Btn);
}

void Panel_GameTips_l::OnInit()
{
    m_Offer->Init({.scene = RewardSceneID::升级时双倍金币,
                   .perk = Perk::kLevelUpGold,
                   .button = Video_Btn,
                   .label = VideoBtn_Text,
                   .icon = AdsIcon_Img,
                   .readyCaption = kDoubleIt});
    // Both buttons take the gold once. Confirm_Btn decides which is offered: Close_Btn goes with
    // the video, ConfirmClose_Btn stands alone.
    Listen(Close_Btn->Clicked, [this] { ClosePanel(1); });
    Listen(ConfirmClose_Btn->Clicked, [this] { ClosePanel(1); });
    Listen(Skip_Btn->Clicked, [this] {
        m_Animator->SetSpeed(kSkipSpeed);
        Skip_Btn->SetActive(false);
    });
    Listen(Video_Btn->Clicked, [this] {
        After(kVideoTapDelay, [this] {
            PlaySound(Sounds::kClick);
            OnRewardVideoClick();
        });
    });
}

// ---- The levels owed ----

void Panel_GameTips_l::Owe(int level)
{
    s_Owed.push_back({level});
}

void Panel_GameTips_l::KeepForNextTown()
{
    // Only the popup on show needs handling, as the other levels are just entries in the queue.
    if (const auto popup = UIMgr::GetUI<Panel_GameTips_l>(); popup && popup->IsActive())
        popup->PutAway();
}

// The gold is what the popup on show promises, and for the others what their level brings in this town now. They are
// shown again on coming back, each once.
void Panel_GameTips_l::PayUnclaimed()
{
    const auto popup = UIMgr::GetUI<Panel_GameTips_l>();
    const bool onShow = popup && popup->IsActive();
    for (OwedLevel& owed : s_Owed) {
        // Marked and tested in one step, so a second call pays no level again.
        if (std::exchange(owed.paid, true))
            continue;
        // The address tells whether this is the very entry on show, which is the front one. A
        // popup opened with nothing owed has no entry here, so its gold is not paid.
        owed.gold = onShow && popup->m_ShowsOwed && &owed == &s_Owed.front() ? popup->m_GoldGet : GoldFor(owed.level);
        CurrentTown().Gold += owed.gold;
    }
    if (onShow) {
        // This must follow the loop, because hiding clears the m_ShowsOwed that the loop reads.
        // The popup then comes back for the same level, now as a paid one.
        popup->PutAway();
        AskForTheNext();
    }
}

void Panel_GameTips_l::PutAway()
{
    // OnHide reads the flag to keep the entry, so it has to be up for as long as Close runs.
    m_PuttingAway = true;
    Close();
    m_PuttingAway = false;
}

// ---- Showing ----

void Panel_GameTips_l::OnShow()
{
    TutorialMgr::Instance().EndQuest();
    // Lifted again in OnHide, as is the dimming of the science entries.
    GameMgr::m_ExpPause = true;
    ScienceBar::SetEntriesLit(false);

    // Opened with no level owed, it shows the present one.
    m_ShowsOwed = IsOwed();
    // A level that is not owed is made up here as unpaid; closing it then takes nothing from the
    // queue.
    const OwedLevel shown = m_ShowsOwed ? s_Owed.front() : OwedLevel{Player().Level};
    const int level = m_Level = shown.level;
    m_Unclaimed = true;
    // A video could only double gold that is still to be given, so a paid level offers none, and
    // neither does one below upGameLevel.
    m_VideoOn = !shown.paid && level >= Constants().upGameLevel;
    // A paid level shows the sum that was recorded, since reckoning it afresh might not match what
    // the town received.
    m_GoldGet = shown.paid ? shown.gold : GoldFor(level);
    // A level paid when the game was left has its gold counted already: there is nothing to collect.
    ConfirmClose_Text->SetText(LanguageMgr::GetTranstion(shown.paid ? kOk : kCollect));
    // All of these wait for the clip's events, and some may still be on from the level shown
    // before.
    for (const Target later : std::initializer_list<Target>{RewardPlusBg_Obj, Customer_Obj, View_Obj, Map_Obj,
                                                            Video_Btn, Close_Btn, ConfirmClose_Btn, m_Offer})
        later->SetActive(false);
    Skip_Btn->SetActive(true);

    Celebrate();
    ShowDetails(level);
    // Must be settled before the clip plays, because Plus_Show and ImgAnima choose by it.
    m_Extra = PrepareExtra(level);
    m_ExtraRoom->SetActive(m_Extra != Extra::None);
    m_Animator->SetSpeed(kSlowSpeed);
    m_Animator->Play("UpLevel_tips");
}

void Panel_GameTips_l::OnHide()
{
    // Hidden for good without being taken, it gives nothing; put away, it comes back.
    const bool shownOwed = std::exchange(m_ShowsOwed, false);
    // The exchange stands first so that the claim is cleared in every case. After ClosePanel both
    // flags are already down, so the next level's entry is not removed by mistake.
    if (std::exchange(m_Unclaimed, false) && shownOwed && !m_PuttingAway)
        s_Owed.pop_front();
    // The picture is released under the current town's id, so the popup has to be hidden before
    // that id changes.
    if (m_RecentView != kNoView)
        SpriteMgr::UnloadMapViewIconById(GetCurrentMapId(), std::exchange(m_RecentView, kNoView));
    disposable.Clear();
    GameMgr::m_ExpPause = false;
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr())
        hub->GameTipsPanelShowing = false;
    ScienceBar::SetEntriesLit(true);
}

// ---- What the level brings ----

void Panel_GameTips_l::Celebrate()
{
    PlaySound(Sounds::kLevelUp);
    SkeletonHelp::Show(m_Burst, "level_up", "animation", false);
    SkeletonHelp::Show(m_Ribbon, "pd", "pd", false);
}

void Panel_GameTips_l::ShowDetails(int level)
{
    const Level_Property& now = LevelRow(level);
    LevelNow_Text->SetText(std::to_string(level));
    // Reads the row of the level before, which must exist as well.
    SpendingPowerPre_Text->SetText(GetLongString(LevelRow(level - 1).personBlood));
    SpendingPowerNow_Text->SetText(GetLongString(now.personBlood));
    PointGet_Text->SetText(std::to_string(now.researchPoint));
    GoldGet_Text->SetText(GetLongString(m_GoldGet));
}

Panel_GameTips_l::Extra Panel_GameTips_l::PrepareExtra(int level)
{
    // Only one extra is shown, and the order of the tests ranks them: customer, then town, then
    // view. A customer is new when the number differs from the previous level's, so 3 after 3
    // brings none and 4 after 3 does.
    if (const int kind = LevelRow(level).unlockPerson; kind != LevelRow(level - 1).unlockPerson) {
        SetSpNpc(kind);
        return Extra::Customer;
    }
    if (IsNextTownInReach(level)) {
        // There is no early exit, so the last town reached wins: with limits of 10, 20 and 30 for
        // towns 2 to 4, level 25 sets the picture of 2 and then of 3.
        for (int town = kFirstLoadedTownPicture; town < Map_Data::MapDataArray.Count(); ++town)
            if (level >= TownAt(town).levelLimit)
                NewCity_Img->SetSprite(SpriteMgr::GetMapViewIconById(town, kTownPictureStage));
        return Extra::Town;
    }
    // The saved stage may still be that of the last level.
    if (const int stage = ProsperityAt(level); stage > 0 && TownLevels().mapView[stage] == level) {
        // Reached only on the very level where the stage begins: a stage set for level 12 shows at
        // 12 and not at 13. The stage is noted so that OnHide can unload its picture.
        m_RecentView = stage;
        MapView_Img->SetSprite(SpriteMgr::GetMapViewIconById(GetCurrentMapId(), stage));
        return Extra::View;
    }
    return Extra::None;
}

// Only the first town's visitors have figures that breathe.
void Panel_GameTips_l::SetSpNpc(int customerKind)
{
    const CustomerRank_Property& customer = *CustomerRank_Data::GetCustomerRank_DataByIndex(customerKind);
    Gold_Text->SetText(Format("x{0}", customer.coefficient));
    const bool breathes = GetCurrentMapId() == 0;
    m_CustomerFigure->SetActive(breathes);
    Customer_Img->SetActive(!breathes);
    if (breathes)
        SkeletonHelp::Show(m_CustomerFigure, "npc_breath", "breath", true, std::to_string(customer.view));
    else
        Customer_Img->SetSprite(SpriteMgr::GetCustomerSpritesById(customer.view, 0, 0));
}

// ---- The clip's events ----

void Panel_GameTips_l::Plus_Show()
{
    if (m_Extra == Extra::None)
        return m_Animator->SetSpeed(1);
    const TextKey title = m_Extra == Extra::Customer ? kNewCustomer : m_Extra == Extra::Town ? kNewTown : kNewView;
    RewardPlusTitle_Text->SetText(LanguageMgr::GetTranstion(title));
    RewardPlusBg_Obj->SetActive(true);
}

void Panel_GameTips_l::ImgAnima()
{
    Customer_Obj->SetActive(m_Extra == Extra::Customer);
    Map_Obj->SetActive(m_Extra == Extra::Town);
    View_Obj->SetActive(m_Extra == Extra::View);
}

void Panel_GameTips_l::Confirm_Btn()
{
    // From here on the closing buttons take over. Without a video there is one plain button; with
    // one, Close_Btn follows the state of the perk.
    Skip_Btn->SetActive(false);
    ConfirmClose_Btn->SetActive(!m_VideoOn);
    if (!m_VideoOn)
        return;
    Video_Btn->SetActive(true);
    m_Offer->SetActive(true);
    // Only a perk that is ready, and so needs no video, takes the plain way out away.
    Watch(m_Offer->State(), [this](PerkState perk) {
        Close_Btn->SetActive(perk != PerkState::Ready);
    }).AddTo(disposable);
}

// ---- Taking the gold ----

// A level paid when the game was left has nothing more to give. The next level owed follows once the gold has landed.
void Panel_GameTips_l::ClosePanel(int n)
{
    PlaySound(Sounds::kClick);
    // A second click, or a video reward that comes after the gold was taken, ends here.
    if (!std::exchange(m_Unclaimed, false))
        return;
    // Level and paid state are read before the entry goes. The copy of the level is also what the
    // callback needs, as m_Level may belong to the next popup by then.
    const int level = m_Level;
    const bool paid = m_ShowsOwed && s_Owed.front().paid;
    if (std::exchange(m_ShowsOwed, false))
        s_Owed.pop_front();
    if (paid)
        LoadMap(level);
    else
        UI_AnimCompletion::Give({m_GoldGet * n, ExpType::gold, [level] { LoadMap(level); }});
    // Close comes after the flags are cleared, so OnHide removes nothing more, and before the
    // request, so that the next popup finds this one closed.
    Close();
    AskForTheNext();
}

void Panel_GameTips_l::OnRewardVideoClick()
{
    m_Offer->Request([this] { GetReward(); });
}

void Panel_GameTips_l::GetReward()
{
    // Level gold of 500 is given as 1000.
    ClosePanel(kVideoFactor);
    CountVideoReward(AdKind::LevelUp);
}

void Panel_GameTips_l::LoadMap(int level)
{
    if (!IsNextTownInReach(level))
        return;
    const int next = Player().MapIndex + 1;
    const int town = GetMapIdByIndex(next);
    // Just a locked town is announced. TownAt goes by position in the list, while the status is
    // looked up by id.
    if (GetMapdataById(town)->Status == TownStatus::Locked && TownAt(next).IsAvailable())
        UIMgr::ShowPanel<Panel_NewMapNotice>({town}, UIMgr::OverHud());
}

} // namespace Pelcro
