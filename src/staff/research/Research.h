#pragma once

#include "data/tables/StaffTables.h"

#include <functional>

namespace Pelcro {

struct ScienceData;

// Research runs in so many columns, which the table numbers from 1.
constexpr int kResearchColumns = 3;

// Questions about one research item, by its id.
namespace Research {

const Science_Property& Row(int id);
// Its column, counted from 0.
int Column(int id);
std::string Name(int id);
std::string Effect(int id);

// What the player holds of the currency that it is paid in covers its price.
bool IsAffordable(int id);
// The share of its time that has passed.
float Progress(int id);
// The manager whom it brings, or kNoId.
int AwardedManager(int id);

// The lowest id among the records that pass a test, or kNoId.
int FirstWhere(const std::function<bool(const ScienceData&)>& test);

} // namespace Research

} // namespace Pelcro
