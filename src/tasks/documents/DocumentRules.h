#pragma once

#include "data/Player.h"
#include "data/save/TaskRandomData.h"
#include "data/tables/TaskTables.h"

namespace Pelcro {

// The document office's rules: its stock of documents, and what a task takes and gives.
namespace Documents {

// The current town's office, and its terms at the player's level.
TaskRandomState& Office();
const TaskShopPre_Property& Terms();

// Adds documents, up to what the office holds.
void Add(int count);
// Starts the timer that brings more, unless it runs already.
void StartRefilling();

// A task's cost, and how much the player has of a currency; experience is neither counted nor taken.
BigInt CostOf(const TaskRandomData& task);
BigInt Holding(eToolType currency);
bool CanPay(eToolType currency, const BigInt& cost);
// Takes all of the cost or nothing, and says which.
bool Pay(eToolType currency, const BigInt& cost);

// Rewards are worth what the player's level and income make them at this moment. The text has inline icons.
std::string DescribeRewards(const TaskRandomData& task);
void GiveRewards(const TaskRandomData& task);

} // namespace Documents

} // namespace Pelcro
