/*
 * Draws up a random task from its table row: what it asks for, how much of it, and what it pays.
 * The constructor draws the currency of the cost first, since the price depends on it, and then
 * the multiplier that scales the rewards. The draws go through DrawByWeight, whose index serves as
 * the number of the currency or multiplier.
 */
#include "data/save/TaskRandomData.h"

#include "data/Player.h"
#include "data/tables/FactoryTables.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "foundation/Scaling.h"

namespace Pelcro {
namespace {

const TaskRandom_Property& RowOf(int id)
{
    return *TaskRandom_Data::GetTaskRandom_DataByID(id);
}

// What one unit of a base cost stands for in a currency.
BigInt CostUnit(eToolType currency)
{
    switch (currency) {
    case eToolType::gold: return GetMinuteBonus();
    case eToolType::Diamond: return 1;
    case eToolType::science: return PlayerLevelRow().researchPoint;
    case eToolType::exp: return PlayerLevelRow().exp;
    case eToolType::commodity:
        return PlantShopNum_Data::GetPlantShopNum_DataByID(CurrentTown().plant.shopNumLv)->shopNum;
    }
    return 0;
}

float Cost(int id, eToolType currency)
{
    const float base = RowOf(id).expendNum[static_cast<int>(currency)];
    const BigInt unit = CostUnit(currency);
    // Gold is multiplied as a BigInt, the others as floats and then made whole: a base of 2 at 150
    // exp gives 300.
    const BigInt cost = currency == eToolType::gold ? BigMultiply(unit, base) : ToInt(base * unit.ToFloat());
    if (currency <= eToolType::exp)
        Log::Info(Format("X{0}=类型{1}==基础{2}*奖励{3}={4}", id, currency, base, unit, cost));
    return GoldAsFloat(cost);
}

} // namespace

TaskRandomState::TaskRandomState()
{
    if (const auto row = TaskShopPre_Data::GetTaskShopPre_DataByID(shopLv))
        CD = row->CD;
}

TaskRandomData::TaskRandomData(int id) : Id(id)
{
    const TaskRandom_Property& row = RowOf(id);
    ExpendTaskType = static_cast<eToolType>(GetExpendTaskType(id));
    awardTyepIn = GetShowAwardType(id);
    m_Expend = Cost(id, ExpendTaskType);

    const float multiplier = row.awardTyepIn[awardTyepIn];
    // A currency drawn twice adds no reward, so the draws stop at one more than there are weights,
    // and a task may end with fewer than NumReward.
    for (int draw = 0; draw <= row.awardTyep.Count() && AwardTyepNum.Count() < row.NumReward; ++draw) {
        const int currency = GetTaskAwardTyep(id);
        AwardTyepNum.GetOrAdd(static_cast<eToolType>(currency), ToText(multiplier * row.awardNum[currency]));
    }
}

int TaskRandomData::GetExpendTaskType(int id)
{
    return DrawByWeight(RowOf(id).expendTyep, 1);
}

int TaskRandomData::GetShowAwardType(int id)
{
    return std::max(0, DrawByWeight(RowOf(id).awardRand, 0));
}

int TaskRandomData::GetTaskAwardTyep(int id)
{
    return DrawByWeight(RowOf(id).awardTyep, 1);
}

// Weights 2, 0 and 3 with 4 drawn: the sums run 2, 2, 5, so the answer is index 2. A lowest of 1
// keeps a leading weight of 0 from winning, as a draw of 0 would let it. No weights give -1.
int DrawByWeight(const List<float>& weights, float lowest)
{
    float total = 0;
    for (const float weight : weights)
        total += weight;
    const float drawn = Random::Range(lowest, total);

    float sum = 0;
    for (int index = 0; index < weights.Count(); ++index) {
        sum += weights[index];
        if (sum >= drawn)
            return index;
    }
    return -1;
}

} // namespace Pelcro
