/*
 * Keeps a seven-day sign-in cycle in the player's data and shows it as a set of day items. Each
 * showing first begins a new cycle if the old one is over or unusable, then makes the next day due
 * if the date has changed, and only then finds the due day and draws the items, since the later
 * steps read the states that the earlier ones set. The button signs the due day, if there is one,
 * and closes the panel. Signing pays the reward and raises LoginReward, whose watcher moves the
 * total and the bar.
 */
#include "tasks/signin/Panel_SignIn.h"

#include "ads/AnalyticsMgr.h"
#include "data/tables/TaskTables.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageMgr.h"
#include "foundation/MusicMgr.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Menu.h"
#include "panels/rewards/UI_AnimCompletion.h"
#include "tasks/signin/SignInProgressIcon.h"
#include "tasks/signin/SigninItem.h"
#include "town/DataMgr.h"

#include <algorithm>

namespace Pelcro {
namespace {

constexpr TextKey kDaysSigned{3, 2};
constexpr TextKey kSignToday{3, 3};
constexpr TextKey kComeBackTomorrow{3, 4};
constexpr int kDaysInCycle = SigninItemData::kDaysInCycle;
constexpr int kDaysOnBar = 30;
constexpr float kBarSeconds = 0.5f;

// A finished week stays up for the rest of its last day.
bool IsCycleOver()
{
    const PlayerData& player = Player();
    const DateTime today = GameToday();
    const auto isSigned = [](const auto& day) { return day.second.m_State == SignInState::Signed; };
    // Sign stamps NextRewardDate with the current date, so a match means that the last signing was
    // today. A week finished on the 7th stays up that day and gives way on the 8th.
    const bool signedToday =
        player.NextRewardDate.Day() == today.Day() && player.NextRewardDate.Month() == today.Month();
    return player.LoginRewardTotalCount >= kDaysInCycle && std::ranges::all_of(player.SignInDictionary, isSigned) &&
           !signedToday;
}

bool HasSoundCycle()
{
    // A cycle is unusable if it is empty, or if it holds more days or more signings than a week
    // has; OnShow then begins a new one.
    const PlayerData& player = Player();
    return !player.SignInDictionary.Empty() && player.SignInDictionary.Count() <= kDaysInCycle &&
           player.LoginRewardTotalCount <= kDaysInCycle;
}

void BeginCycle()
{
    PlayerData& player = Player();
    player.SignInDictionary.Clear();
    // Day 1 is due at once, so a new cycle can be signed on the day it begins.
    for (int day = 1; day <= kDaysInCycle; ++day)
        player.SignInDictionary.Add(SigninItemData::KeyOf(day), day,
                                    day == 1 ? SignInState::DueToday : SignInState::Later);
    player.SignInFirstDateTime = GameTimeStamp().Date();
    player.NextRewardDate = GameTimeStamp().Date();
    // The panel watches this value, so the reset also takes the total and the bar back to zero.
    player.LoginReward = 0;
    player.LoginRewardCount = 0;
    player.LoginRewardTotalCount = 0;
}

// Only the day of the month is compared.
bool IsNewDay()
{
    // Since signing stamps NextRewardDate, nothing more comes due on that date as long as the
    // login is dated today as well.
    const int today = GameToday().Day();
    return Player().CurrentLoginDateTime.Day() != today || Player().NextRewardDate.Day() != today;
}

void MakeNextDayDue()
{
    // The due day follows from the number of signings, not from the calendar. After 3 signings,
    // days 1 to 3 are signed, day 4 is due and days 5 to 7 wait. After 7, next is 8, so all are
    // signed and none is due.
    const int next = Player().LoginRewardTotalCount + 1;
    for (auto& [key, day] : Player().SignInDictionary) {
        if (day.m_Index == next)
            day.m_State = SignInState::DueToday;
        else
            day.m_State = day.m_Index < next ? SignInState::Signed : SignInState::Later;
    }
}

void Give(const DailyLoginReward_Property& reward)
{
    // Only diamonds are reported as a change of currency. A type that is neither diamond nor gold
    // gives nothing.
    if (reward.type == Currency::Diamond) {
        ReportLater(AnalyticsMgr::OnGemsChangeAnalytics, true, reward.number, GemSource::SignIn);
        UI_AnimCompletion::Give({reward.number, ExpType::diamond});
    } else if (reward.type == Currency::Gold) {
        UI_AnimCompletion::Give({reward.number, ExpType::gold});
    }
}

} // namespace

REGISTER_COMPONENT(Panel_SignIn);

void Panel_SignIn::Describe(Fields& fields)
{
    UIBase::Describe(fields);
    BIND(fields, m_SigninItemList, m_SigninItem, SignInItemRoot_Trans, Total_Text, Progress_Img);
    BIND(fields, SignIn_Btn, SignIn_Text, Close_Btn);
    BIND_OPTIONAL(fields, m_SignInProgress);
}

void Panel_SignIn::OnInit()
{
    CloseOnTap(Close_Btn);
    Listen(SignIn_Btn->Clicked, [this] {
        if (isSingle)
            Sign();
        Close();
    });
    Watch(Player().LoginReward, [this](int daysSigned) { ShowTotal(daysSigned); });
}

void Panel_SignIn::OnShow()
{
    TakeUpToday();
    if (IsCycleOver() || !HasSoundCycle())
        BeginCycle();
    if (IsNewDay())
        MakeNextDayDue();
    FindDueDay();
    Hub().SignInPanelShowing = true;

    SignIn_Text->SetText(LanguageMgr::GetTranstion(isSingle ? kSignToday : kComeBackTomorrow));
    for (const auto& [key, day] : Player().SignInDictionary) {
        // The key's day of the month serves as the day's number: day 1 uses item 0, and the list
        // must hold an item for each day of the cycle.
        SigninItem& item = *m_SigninItemList[key.Day() - 1];
        item.SetActive(true);
        item.Init(key.Day(), key);
    }
}

void Panel_SignIn::OnHide()
{
    if (const Ref<DataMgr> hub = GameMgr::GetCurrentDataMgr())
        hub->SignInPanelShowing = false;
}

void Panel_SignIn::ShowTotal(int daysSigned)
{
    Total_Text->SetText(LanguageMgr::GetTranstion(kDaysSigned, daysSigned));
    // Stops a fill that is still running, so that two tweens do not pull the bar towards different
    // totals. Three days signed fill 3/30, a tenth of it.
    KillTweens(Progress_Img);
    TweenFill(Progress_Img, static_cast<float>(daysSigned) / kDaysOnBar, kBarSeconds);
}

void Panel_SignIn::FindDueDay()
{
    // Reset first, because the day found at an earlier showing may have been signed since.
    isSingle = false;
    for (const auto& [key, day] : Player().SignInDictionary) {
        if (day.m_State == SignInState::DueToday) {
            isSingle = true;
            curSing = key;
        }
    }
}

void Panel_SignIn::Sign()
{
    PlaySound(Sounds::kClick);
    PlayerData& player = Player();
    SigninItemData& day = player.SignInDictionary.At(curSing);
    // isSingle stays true after a signing until the next showing, so it is this state that keeps a
    // second tap from paying again.
    if (day.m_State != SignInState::DueToday)
        return;

    // The reward table counts from 0 and the days from 1, so day 1 takes row 0.
    Give(*DailyLoginReward_Data::GetDailyLoginReward_DataByID(day.m_Index - 1));
    day.m_State = SignInState::Signed;
    UIMgr::GetUI<Panel_Menu>()->RedDotShow(RedDot::redDotSignin, false);
    ++player.LoginReward;
    ++player.LoginRewardTotalCount;
    player.NextRewardDate = GameTimeStamp().Date();
    ReportLater(AnalyticsMgr::OnSignInAnalytics);
    Hub().SetTaskDayNumId(DailyCounter::kSignedIn, 1);
}

void Panel_SignIn::HideOthers(int index)
{
    // The list is optional, and with none bound the loop does nothing. A position in it is taken
    // to equal the icon's own index, which HideDetail compares again.
    for (int i = 0; i < m_SignInProgress.Count(); ++i)
        if (i != index)
            m_SignInProgress[i]->HideDetail(index);
}

void Panel_SignIn::CreatSignInItems()
{
    // The old items are only hidden, not destroyed. The list is emptied so that the copies start
    // at index 0, where OnShow looks for day 1.
    for (const Ref<SigninItem>& item : std::exchange(m_SigninItemList, {}))
        item->SetActive(false);
    for (int day = 0; day < kDaysOnBar; ++day)
        m_SigninItemList.Add(Duplicate(m_SigninItem, SignInItemRoot_Trans));
}

} // namespace Pelcro
