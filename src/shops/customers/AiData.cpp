/*
 * Sets up a figure's drawn size, takes payments from its purse and turns a movement into a facing.
 */
#include "shops/customers/AiData.h"

#include "town/DataMgr.h"
#include "town/rules/BossRules.h"

namespace Pelcro {
namespace {

// The later towns are larger, and their customers are drawn smaller.
constexpr float kLaterTownSize = 0.8f;
constexpr float kBossSize = 0.7f;

} // namespace

AiData::AiData(int id, const Decimal& money, const Decimal& max, AiType type)
    : Type(type), Id(id), Money(money), MoneyTotal(max)
{
    if (IsBoss())
        Size = kBossSize;
    else if (IsCustomer() && GetCurrentMapId() != 0)
        Size = kLaterTownSize;
}

Decimal AiData::Consume(const Decimal& cost)
{
    Decimal paid = ConsumeShow(cost);
    Hub().GainGold(paid.ToBigInt());
    Money -= paid;
    UpdateHp();
    // Only a wave customer's last payment records satisfaction, calls BossAppear and gives
    // experience.
    if (IsSpent() && Type == AiType::WaveCustomer) {
        APPStaticFunction::RecordSatisfaction(true);
        APPStaticFunction::BossAppear();
        Hub().GainExp(1);
    }
    return paid;
}

void AiData::UpdateHp()
{
    // 30 left of 120 gives 0.25; a spent purse gives 0 without dividing.
    HP = IsSpent() ? 0 : (Money / MoneyTotal).ToFloat();
}

AIDirection AiData::GetDirection(Vec2 dir) const
{
    const bool right = dir.x > 0, left = dir.x < 0;
    // Anyone but a car counts as heading down, so (1, 1) gives 右下 for a customer and 右上 for a car.
    // A zero x gives None.
    const bool up = IsCar() && dir.y > 0, down = !IsCar() || dir.y < 0;
    if (!(right || left) || !(up || down))
        return AIDirection::None;
    if (up)
        return right ? AIDirection::右上 : AIDirection::左上;
    return right ? AIDirection::右下 : AIDirection::左下;
}

} // namespace Pelcro
