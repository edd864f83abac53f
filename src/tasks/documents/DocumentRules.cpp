/*
 * Works out what a document task costs and pays, and moves the player's currencies and the
 * office's stock to match. A cost goes from CostOf through CanPay to Pay, which checks before it
 * takes. DescribeRewards and GiveRewards share the same conversions, so text and payment follow
 * one calculation. Terms, income and level are read afresh on each call.
 */
#include "tasks/documents/DocumentRules.h"

#include "data/save/TimerName.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "foundation/ActionExtension.h"
#include "foundation/Scaling.h"
#include "town/CDMgr.h"
#include "town/DataMgr.h"

namespace Pelcro {
namespace Documents {
namespace {

BigInt GoodsInAllFactories()
{
    // Summed as BigInt, since the int stocks of several towns could together pass the int range.
    BigInt goods;
    for (const auto& [id, town] : Player().MapDatas)
        goods += town.plant.storeTotel.Get();
    return goods;
}

// Empties the towns in map order until the debt is met: with 50 owed and stocks of 30 and 40, it
// takes 30, then 20. A debt above the total would go partly unpaid, so Pay checks the total first.
void TakeGoods(int owed)
{
    for (auto& [id, town] : Player().MapDatas) {
        const int taken = std::min(owed, town.plant.storeTotel.Get());
        town.plant.storeTotel -= taken;
        owed -= taken;
    }
}

BigInt GoldFor(float base)
{
    return BigMultiply(GetMinuteBonus(), base);
}

int ResearchFor(float base)
{
    return ToInt(base * static_cast<float>(PlayerLevelRow().researchPoint));
}

float ExperienceFor(float base)
{
    return base * static_cast<float>(PlayerLevelRow().exp);
}

std::string DescribeReward(eToolType currency, float base)
{
    switch (currency) {
    case eToolType::gold:
        Log::Info(Format("基础{0}*每分钟{1}++++金币++++", base, GetMinuteBonus()));
        return "[3]+" + GetLongString(GoldFor(base));
    case eToolType::Diamond:
        Log::Info(Format("基础{0}*函数{1}++++Diamond++++", base, 1));
        return Format("[4]+{0}", ToInt(base));
    case eToolType::science:
        Log::Info(Format("基础{0}*赠送科研点{1}++++科研点++++", base, PlayerLevelRow().researchPoint));
        return Format("[1]+{0}", ResearchFor(base));
    case eToolType::exp:
        Log::Info(Format("基础{0}*经验{1}++++经验++++", base, PlayerLevelRow().exp));
        return "[2]+" + ToText(ExperienceFor(base), "0.#");
    // Goods have no text, in step with GiveRewards, which gives none.
    default: return {};
    }
}

} // namespace

TaskRandomState& Office()
{
    return CurrentTown().taskRandomState;
}

const TaskShopPre_Property& Terms()
{
    return *TaskShopPre_Data::GetTaskShopPre_DataByID(Player().Level);
}

void Add(int count)
{
    Observable<int>& waiting = Office().num;
    // The sum is made in double so that a large count cannot overflow int before the cap applies:
    // 8 waiting plus 5 under a cap of 10 gives 10.
    waiting = ToInt(std::min<double>(static_cast<double>(waiting) + count, Terms().num));
}

void StartRefilling()
{
    CDMgr::AddTimesCD(TimerName::kDocumentRefill, Terms().CD, true);
}

BigInt CostOf(const TaskRandomData& task)
{
    // Gold keeps its size as a BigInt, while the rest pass through int, the type Pay takes them
    // in.
    return task.ExpendTaskType == eToolType::gold ? BigInt(task.m_Expend) : BigInt(ToInt(task.m_Expend));
}

BigInt Holding(eToolType currency)
{
    // Gold and research belong to the current town, diamonds to the player, and goods are pooled
    // from the player's towns.
    switch (currency) {
    case eToolType::gold: return CurrentTown().Gold;
    case eToolType::Diamond: return Player().Diamond.Get();
    case eToolType::science: return CurrentTown().ResearchPoints.Get();
    case eToolType::commodity: return GoodsInAllFactories();
    default: return 0;
    }
}

bool CanPay(eToolType currency, const BigInt& cost)
{
    // Experience passes whatever the cost, because Holding counts it as 0.
    return currency == eToolType::exp || Holding(currency) >= cost;
}

bool Pay(eToolType currency, const BigInt& cost)
{
    // The research and goods branches subtract without a check of their own, so the holding must
    // be compared here first.
    if (!CanPay(currency, cost))
        return false;
    switch (currency) {
    case eToolType::gold: return Hub().UseGold(cost, true);
    case eToolType::Diamond: return Hub().UseDiamond(cost.ToInt(), true);
    case eToolType::science: CurrentTown().ResearchPoints -= cost.ToInt(); break;
    case eToolType::commodity: TakeGoods(cost.ToInt()); break;
    case eToolType::exp: break;
    }
    return true;
}

std::string DescribeRewards(const TaskRandomData& task)
{
    List<std::string> parts;
    for (const auto& [currency, base] : task.AwardTyepNum)
        parts.Add(DescribeReward(currency, ParseFloat(base)));
    return Join(parts, "  ");
}

void GiveRewards(const TaskRandomData& task)
{
    // A value of 0 means no reward, even if the task lists some.
    if (task.awardTyepIn == 0)
        return;
    for (const auto& [currency, text] : task.AwardTyepNum) {
        const float base = ParseFloat(text);
        switch (currency) {
        case eToolType::gold: Hub().GainGold(GoldFor(base)); break;
        case eToolType::Diamond: Hub().GainDiamond(ToInt(base)); break;
        case eToolType::science: CurrentTown().ResearchPoints += ResearchFor(base); break;
        case eToolType::exp: Hub().GainExp(ExperienceFor(base)); break;
        case eToolType::commodity: break;
        }
    }
}

} // namespace Documents
} // namespace Pelcro
