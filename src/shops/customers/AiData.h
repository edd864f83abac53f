#pragma once

#include "engine/core/Decimal.h"
#include "engine/core/Geometry.h"
#include "engine/reactive/Observable.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// What walks the town. The numbers also choose the set of sprites.
enum class AiType { WaveCustomer, TutorialCustomer, Boss, SupplyCar };

// Down-right, down-left, up-left and up-right. Only cars use the upper two.
enum class AIDirection { None = -1, 右下, 左下, 左上, 右上 };

// One figure on its way through the town: what it is, what it has left, and how far it has come. It is never saved.
class AiData {
public:
    AiType Type = AiType::WaveCustomer;
    // The kind of customer or boss, or the number of the car.
    int Id = 0;
    // What is left of the purse, and what it began as. For a car, the goods on board and the room for them.
    Decimal Money;
    Decimal MoneyTotal;
    float Size = 1;
    // The shop it last headed for, a car's place on the supply path, and the stall chosen after that shop.
    int NavigationIndex = -1;
    int SupplyIndex = -1;
    int StallIndex = -1;
    AIDirection Direction = AIDirection::右下;
    // The share of the purse that is left.
    Observable<float> HP{1};

    AiData() = default;
    AiData(int id, const Decimal& money, AiType type) : AiData(id, money, money, type) {}
    AiData(int id, const Decimal& money, const Decimal& max, AiType type);

    bool IsCustomer() const { return Type == AiType::WaveCustomer || Type == AiType::TutorialCustomer; }
    bool IsBoss() const { return Type == AiType::Boss; }
    bool IsCar() const { return Type == AiType::SupplyCar; }
    bool IsSpent() const { return Money.Sign() <= 0; }

    // Pays the town a cost, or the rest of the purse if that is less, and answers what it paid.
    Decimal Consume(const Decimal& cost);
    // What Consume would answer.
    Decimal ConsumeShow(const Decimal& cost) const { return Money > cost ? cost : Money; }
    void UpdateHp();

    AIDirection GetDirection(Vec2 dir) const;
};

} // namespace Pelcro
