/*
 * Moves gold, diamonds and experience in and out of the save. Gold belongs to the current town,
 * while diamonds, experience and level belong to the player. A negative gain is turned into a
 * spend, and a spend that the balance can't cover returns false and changes nothing. Experience
 * gathers in Smile until PlayerLevelUp takes the price of a level from it.
 */
#include "town/DataMgr.h"

#include "ads/AnalyticsMgr.h"
#include "engine/core/Numbers.h"
#include "foundation/ui/UIMgr.h"
#include "panels/hud/Panel_Status.h"
#include "town/rules/LevelRules.h"

namespace Pelcro {
namespace {

bool IsEverythingFree()
{
    return GameMgr::Instance().m_Infinite;
}

} // namespace

bool DataMgr::SpendGold(const BigInt& price)
{
    // In free mode UseGold is not called, so the gold stays as it is, yet TotalAssets below still
    // grows by the price.
    if (!IsEverythingFree() && !UseGold(price, true))
        return false;
    CurrentTown().TotalAssets += price.Abs();
    return true;
}

bool DataMgr::GainGold(const BigInt& value)
{
    // With 300 gold, a gain of -500 becomes SpendGold(500), which fails and leaves the 300.
    if (value < 0)
        return IsEverythingFree() || SpendGold(-value);
    CurrentTown().Gold += value;
    return true;
}

bool DataMgr::UseGold(const BigInt& UseNum, bool isUseGold)
{
    BigInt& gold = CurrentTown().Gold;
    // A balance equal to the price is enough. With isUseGold false this is only a check that the
    // town could pay.
    if (gold < UseNum)
        return false;
    if (isUseGold)
        gold -= UseNum;
    return true;
}

bool DataMgr::GainDiamond(int value)
{
    // Plain negation would overflow for the lowest int, so the subtraction saturates instead.
    if (value < 0)
        return IsEverythingFree() || UseDiamond(SaturatingSub(0, value), true);
    Player().Diamond += value;
    if (const auto status = UIMgr::GetUI<Panel_Status>())
        status->DiamondScale();
    return true;
}

bool DataMgr::UseDiamond(int UseNum, bool isUseDiam)
{
    if (Player().Diamond < UseNum)
        return false;
    if (isUseDiam)
        Player().Diamond -= UseNum;
    return true;
}

void DataMgr::GainExp(float value)
{
    if (!GameMgr::m_ExpPause)
        GainRewardExp(value);
}

void DataMgr::GainRewardExp(float value)
{
    if (!IsAtTownsTopLevel())
        Player().Smile += value;
}

void DataMgr::CostExp(float value)
{
    // The value is added, so a loss is passed as a negative number: 30 with -50 ends at 0, not
    // -20.
    if (!IsAtTownsTopLevel())
        Player().Smile = std::max(Player().Smile + value, 0.0f);
}

int64_t DataMgr::GetUpgradeExp() const
{
    return PlayerLevelRow().exp;
}

// Taking the experience wakes the status bar's watch, which comes back here for as long as there is enough.
void DataMgr::PlayerLevelUp()
{
    PlayerData& player = Player();
    if (player.Level >= Level_Data::LevelDataArray.Count())
        return;
    SetTaskDayNumId(DailyCounter::kLevelGained, 1);
    // Read before the level rises, so that this is the price of the level being left. The research
    // points are read after it, for the level reached.
    const float price = static_cast<float>(GetUpgradeExp());
    ++player.Level;
    const int researchPoints = PlayerLevelRow().researchPoint;
    // This write can re-enter the method, so the level must already be raised and the points held
    // in a local. With 250 smiles and prices of 100 and 120, the outer call leaves 150 and the
    // nested one 30, and each then adds its own points.
    player.Smile = std::max(0.0f, player.Smile - price);
    CurrentTown().ResearchPoints += researchPoints;
    ReportLater(AnalyticsMgr::OnPlayerlevelAnalytics);
}

} // namespace Pelcro
