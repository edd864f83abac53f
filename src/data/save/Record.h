#pragma once

// What saved records are made of. A record's field list is its part of the save format: members may be added to it,
// but never renamed or given another type. DiffGameVersion fills in what an older save lacks.

#include "data/Found.h"
#include "data/Kinds.h"
#include "engine/core/BigInt.h"
#include "engine/core/DateTime.h"
#include "engine/core/Decimal.h"
#include "engine/core/FieldList.h"
#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/reactive/Observable.h"
#include "foundation/Prelude.h"

#include <limits>
#include <memory>
#include <string>

namespace Pelcro {

// A few gold costs are saved as floats. One beyond their range stays at the largest, which converts back.
inline float GoldAsFloat(const BigInt& gold)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(gold.ToDouble(), -kLargest, kLargest));
}

} // namespace Pelcro
