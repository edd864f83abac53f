#include "panels/rewards/PendingRewards.h"

#include "engine/core/Log.h"
#include "town/DataMgr.h"

#include <map>

namespace Pelcro::PendingRewards {
namespace {

// By the order in which they arose.
std::map<int64_t, Action> debts;
int64_t nextDebt = 0;

// A debt that falls due between two towns stays open until the next one's status bar shows.
bool CanPay()
{
    return static_cast<bool>(GameMgr::GetCurrentDataMgr());
}

void Pay(int64_t debt)
{
    if (!CanPay())
        return;
    if (const auto open = debts.extract(debt))
        Log::Catching("reward", open.mapped());
}

} // namespace

Action Owe(Action pay)
{
    const int64_t debt = nextDebt++;
    debts[debt] = std::move(pay);
    return [debt] { Pay(debt); };
}

// Paying one may give rise to another.
void PayAll()
{
    while (CanPay() && !debts.empty())
        Pay(debts.begin()->first);
}

void Credit(ExpType kind, const BigInt& amount)
{
    switch (kind) {
    case ExpType::gold: Hub().GainGold(amount); break;
    case ExpType::diamond: Hub().GainDiamond(amount.ToInt()); break;
    case ExpType::science: CurrentTown().ResearchPoints += amount.ToInt(); break;
    case ExpType::exp: Hub().GainRewardExp(static_cast<float>(amount.ToInt())); break;
    }
}

} // namespace Pelcro::PendingRewards
