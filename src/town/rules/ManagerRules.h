#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Pelcro {
struct Direct_Property;
struct ManagerData;
} // namespace Pelcro

// What managers do beyond their own shops. A manager counts while it runs a shop, in whichever town.
namespace Pelcro::APPStaticFunction {

// The boss skill that the boss timer has been told of in this run, and the car skill as last summed.
inline float NpcBossCd = 0;
inline float NpcCarCd = 0;

// The gold bonus that changes nothing.
constexpr int kPlainGoldBonus = 100;

// The strength of a manager's starred skill, and that of a skill which the table lists star by star.
float StarredSkillOf(ManagerData& manager);
float ListedSkillOf(const Direct_Property& row, NpcSkillType skill, int stars);

// The total of one starred skill over the working managers.
float NpcSkill(NpcSkillType npcSkillType);
float NpcCarCD();
// What they add to a minute's offline earnings.
BigInt NpcManagerOffGodd();
// Moves the boss timer by the change in the boss skill, and answers by how many seconds.
float NpcBossCD();

// Whether so many diamonds would hire one of the candidates. A new game's first candidates are chosen here.
bool IsJobDiamond(int64_t Diamond);

// Shows a manager's breathing figure on an object with a skeleton graphic. It is 400 pixels tall at scale 1.
void SetSpNpc(Target pos, int id);

// Takes the time spent away off the jobs that managers have been sent on.
void NpctTimeInfo();

} // namespace Pelcro::APPStaticFunction
