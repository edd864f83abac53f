/*
 * Pins down that bad indices and keys throw, and that the map keeps insertion order and stable
 * element addresses.
 */
#include "engine/core/OrderedMap.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(List, BadIndicesThrow)
{
    List<int> list{4, 5};
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.Insert(3, 0), std::out_of_range);
    EXPECT_THROW(List<bool>().back(), std::out_of_range);
}

TEST(OrderedMap, KeepsOrderAndAddresses)
{
    OrderedMap<int, std::string> map{{9, "nine"}, {2, "two"}, {5, "five"}};
    const std::string* five = &map.At(5);
    // Removing 2 leaves 9, 5; adding it again puts it last. Setting 9 keeps its place, and the
    // address of 5 survives it all.
    map.Remove(2);
    map.Add(2, "again");
    map.Set(9, "still first");
    EXPECT_THAT(map.Keys(), ElementsAre(9, 5, 2));
    EXPECT_EQ(map.Find(5), five);
    EXPECT_THROW(map.At(1), std::out_of_range);
    EXPECT_THROW(map.Add(5), std::invalid_argument);

    OrderedMap<int, std::string> copy = map;
    copy.At(5) = "changed";
    EXPECT_EQ(map.At(5), "five");
}

} // namespace
} // namespace engine
