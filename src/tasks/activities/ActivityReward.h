#pragma once

#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/scene/SceneObject.h"
#include "foundation/LanguageMgr.h"

namespace engine {
class Fields;
}

// What the list of company activities and the staffing panel both show of an activity.
namespace Pelcro {

constexpr TextKey kManagersNeeded{21, 5};

// A reward raised by the stars of the managers who earn it, and that rise as "+15%".
BigInt BoostedReward(const BigInt& base, int stars);
std::string StarBonusText(int stars);

// The four currencies' icons, of which one shows.
class RewardIcons {
public:
    void Describe(Fields& fields);
    void Show(ExpType kind) const;

private:
    Ref<SceneObject> RewardIconGold_Img, RewardIconDiamond_Img, RewardIconSci_Img, RewardIconLV_Img;
};

} // namespace Pelcro
