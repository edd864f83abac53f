/*
 * Supplies the serializer's tests with two record types and one filled example. Market holds
 * stalls by number, and a Stall may own another Stall, so saving one market covers plain values,
 * containers and nested objects.
 */
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Decimal.h"
#include "engine/core/FieldList.h"
#include "engine/core/OrderedMap.h"
#include "engine/reactive/Observable.h"

#include <memory>
#include <optional>

// Small records that between them hold everything a field list can.
namespace engine::samples {

// The gap before Autumn tells its value, 3, from its place in the list, 1.
enum class Season { Spring, Autumn = 3 };

struct Stall {
    Observable<int> stock{5};
    std::unique_ptr<Stall> annex;

    FIELD_LIST(Stall, stock, annex)
};

struct Market {
    int day = 1;
    int64_t visitors = 0;
    float tax = 0;
    double area = 0;
    std::string name = "unnamed";
    BigInt gold;
    Decimal price;
    DateTime opened;
    Season season = Season::Spring;
    Observable<std::string> motto;
    std::optional<int> record;
    List<bool> sunny;
    std::deque<BigInt> takings;
    OrderedMap<int, Stall> stalls;
    OrderedMap<DateTime, Observable<bool>> fairs;
    std::map<std::string, List<float>> weights;

    FIELD_LIST(Market, day, visitors, tax, area, name, gold, price, opened, season, motto, record, sunny, takings,
               stalls, fairs, weights)
};

inline Market BusyMarket()
{
    // The values strain the format: 7 to the power of 60 is far beyond 64 bits, the name takes 206
    // bytes in UTF-8 and so a length of two bytes, and a record of 0 must not be taken for an
    // empty one.
    Market market{.day = -12,
                  .visitors = INT64_MIN,
                  .tax = 0.35f,
                  .area = 1.0 / 3,
                  .name = std::string(200, 'x') + "市场",
                  .gold = -BigInt::Pow(7, 60),
                  .price = Decimal::Parse("12.50"),
                  .opened = DateTime(2027, 1, 4, 9) + TimeSpan(1),
                  .season = Season::Autumn,
                  .motto = Observable<std::string>::Absent(),
                  .record = 0,
                  .sunny = {true, false},
                  .takings = {1, BigInt::Pow(10, 30)},
                  .weights = {{"figs", {1.5f, 2}}, {"", {}}}};
    // Stalls are built in place, because one that owns its annex cannot be copied from an
    // initializer list. Key 9 goes in before 2, so sorted keys would show.
    market.stalls.Add(9).annex = std::make_unique<Stall>();
    market.stalls.Add(2).stock = 40;
    market.fairs.Add(DateTime(2021, 1, 7), true);
    return market;
}

} // namespace engine::samples
