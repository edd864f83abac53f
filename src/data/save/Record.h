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

#include <memory>
#include <string>
