#pragma once

#include "data/Found.h"
#include "engine/core/BigInt.h"
#include "engine/core/FieldList.h"
#include "engine/core/List.h"
#include "foundation/Prelude.h"

#include <string>

// The pattern that every configuration table follows: a row type X_Property, and a class X_Data with the rows and
// their lookups. To add a table, declare it with one of the macros below and name it in TableList.h.
namespace Pelcro {

template <class Property>
using TableRow = Found<const Property>;

} // namespace Pelcro

// For a table Level:
//     Level_Data::LevelDataArray                the rows, in the order of the text; only the loader writes them
//     Level_Data::GetLevel_DataByID(id)         the first row with that id, or no row
//     Level_Data::GetLevel_DataByIndex(index)   the row at that position, or else row 0
#define DECLARE_TABLE(Name)                                                                                            \
    struct Name##_Data {                                                                                               \
        static List<Name##_Property> Name##DataArray;                                                                  \
        static TableRow<Name##_Property> Get##Name##_DataByID(int id);                                                 \
        static TableRow<Name##_Property> Get##Name##_DataByIndex(int index);                                           \
    };

// The same for a table without an id column.
#define DECLARE_POSITION_TABLE(Name)                                                                                   \
    struct Name##_Data {                                                                                               \
        static List<Name##_Property> Name##DataArray;                                                                  \
        static TableRow<Name##_Property> Get##Name##_DataByIndex(int index);                                           \
    };

// A table whose rows have a shape that other tables share.
#define DECLARE_TABLE_OF(Name, Shape)                                                                                  \
    using Name##_Property = Shape;                                                                                     \
    DECLARE_TABLE(Name)
