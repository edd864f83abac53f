#pragma once

#include "engine/core/Decimal.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Prelude.h"

namespace Pelcro {
class AI;
}

// How content the town's customers are, and the boss customer whom their word brings.
namespace Pelcro::APPStaticFunction {

// The favourable rate: the percentage of the latest customers who spent all they had. It is 100 until enough have left.
float GetBossLike();
void RecordSatisfaction(bool satisfied);

// The boss while it is in the town; its kind, or -1; and whether a visit is announced or going on. None is saved.
extern Ref<SceneObject> boss_Obj;
extern int bossId;
extern bool isBoss;

// If the time is right: announces a boss, brings back a saved one, or reports how its visit ended.
void BossAppear();
// Makes boss_Obj and sets it walking from a place in the town.
AI& CreateBoss(int kind, const Decimal& purse, Vec2 position);
// Shows the farewell dialog, as soon as only the HUD is on screen.
void ShowBossResult(bool satisfied);
// Copies the walking boss into its saved record.
void BossPos();
// Forgets the boss of the town that was left.
void MapRemoved();
// Takes the boss out of the town and off the HUD. Its saved record stays.
void DismissBoss();

// The day report's hint at what a kind of boss wants and gives.
std::string dialogBoss(int kind);

} // namespace Pelcro::APPStaticFunction
