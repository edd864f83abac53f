#pragma once

#include "data/Kinds.h"

// What a manager adds to the shop that it runs. Each is 0 for kNoId or a manager without the skill.
namespace Pelcro::Shopping::ManagerBonus {

// When both of its skills are the same, the base one alone counts for these two.
float Capacity(int managerId);
int Storage(int managerId);

// Units that each customer buys. Here both skills count.
int Units(int managerId);

} // namespace Pelcro::Shopping::ManagerBonus
