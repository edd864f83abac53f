/*
 * Defines the row lists and lookup functions that the table headers declare. The macros here are
 * expanded once for each name in the lists of TableList.h, and the generated functions only
 * forward to two shared templates, FindById and FindByIndex. Both log a failed lookup with the
 * table's name.
 */
#include "data/tables/Table.h"

#include "data/tables/TableList.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Pelcro {
namespace {

template <class Property>
int IdOf(const Property& row)
{
    return row.id;
}

// Overload resolution prefers this plain function to the template above, whose `row.id` would not
// compile for this row type.
int IdOf(const RankInfo_Property& row)
{
    return row.Id;
}

// Scans from the front, so the first of several rows with the same id wins and the cost grows with
// the table. The pointer refers into the list itself.
template <class Property>
const Property* FindById(const List<Property>& rows, int id, const char* table)
{
    for (const Property& row : rows)
        if (IdOf(row) == id)
            return &row;
    Log::Error(fmt::format("{}DataArray中没有该ID：{}", table, id));
    return nullptr;
}

// With 5 rows, index 5 or -1 logs an error and gives row 0. Only an empty table gives null.
template <class Property>
const Property* FindByIndex(const List<Property>& rows, int index, const char* table)
{
    if (index >= 0 && index < rows.Count())
        return &rows[index];
    Log::Error(fmt::format("{}DataArray下标越界：{}", table, index));
    return rows.empty() ? nullptr : &rows.front();
}

} // namespace

#define DEFINE_POSITION_TABLE(Name)                                                                                    \
    List<Name##_Property> Name##_Data::Name##DataArray;                                                                \
    TableRow<Name##_Property> Name##_Data::Get##Name##_DataByIndex(int index)                                          \
    {                                                                                                                  \
        return FindByIndex(Name##DataArray, index, #Name);                                                             \
    }

// Adds the lookup by id to what the position macro defines, so the row type needs an IdOf that
// fits it.
#define DEFINE_TABLE(Name)                                                                                             \
    DEFINE_POSITION_TABLE(Name)                                                                                        \
    TableRow<Name##_Property> Name##_Data::Get##Name##_DataByID(int id)                                                \
    {                                                                                                                  \
        return FindById(Name##DataArray, id, #Name);                                                                   \
    }

#define DEFINE_GOODS_TABLE(shopId) DEFINE_TABLE(Shop##shopId##_Goods)

FOR_EACH_ID_TABLE(DEFINE_TABLE)
FOR_EACH_POSITION_TABLE(DEFINE_POSITION_TABLE)
FOR_EACH_SHOP(DEFINE_GOODS_TABLE)
DEFINE_TABLE(Plant)
DEFINE_TABLE(Sales)

AppConst_Property AppConst_Data::AppConstDataArray;

} // namespace Pelcro
