/*
 * Compares hand-built byte streams with what the serializer writes, and feeds it such streams to
 * see what it loads, skips or refuses. StallStream puts the header, the library and the Stall's
 * class record in front of the records it is given and an end record behind them, so a case spells
 * out only the member values and later objects. The Stall takes id 1 and the library id 2, so new
 * objects in the cases start at 3.
 */
#include "engine/serial/Nrbf.h"
#include "engine/serial/Samples.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace samples;
using namespace std::string_literals;
using testing::ElementsAre;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// The bytes are copied as they lie in memory, which gives the low-byte-first numbers of the format
// on a little-endian machine.
std::string Int(int32_t value)
{
    return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

// A single length byte does for texts under 128 bytes; from there on its top bit would announce
// another length byte.
std::string Text(const std::string& text)
{
    return static_cast<char>(text.size()) + text;
}

// A stream spelled out by hand: a Stall with the id 1 and two members of any type, then the given records.
std::vector<uint8_t> StallStream(const std::string& records, const std::string& secondMember = "annex")
{
    // The s suffix keeps the zero byte, since a plain literal would end at it and add nothing.
    const std::string header = "\0"s + Int(1) + Int(-1) + Int(1) + Int(0);
    const std::string library = "\x0C" + Int(2) + Text("AcornJunction");
    const std::string stall =
        "\x05" + Int(1) + Text("Stall") + Int(2) + Text("stock") + Text(secondMember) + "\2\2" + Int(2);
    return Bytes(header + library + stall + records + "\x0B");
}

// A boxed number: the first 8 is the kind of record, the second says that a 32-bit integer
// follows.
const std::string kSeven = "\x08\x08" + Int(7);
const std::string kNull = "\x0A";

std::string ReferenceTo(int id)
{
    return "\x09" + Int(id);
}

// Borrows the member list of the object with id 1 instead of repeating it, so two member values
// must follow.
std::string AnotherStall(int id)
{
    return "\x01" + Int(id) + Int(1);
}

// An array of so many bytes, as a member that the Stall does not know may hold.
std::string ManyBytes(int id, int count)
{
    return "\x0F" + Int(id) + Int(count) + "\x02" + std::string(count, '\1');
}

TEST(Nrbf, WritesTheStandardRecords)
{
    // The absent stock and the empty annex of the inner stall both go out as null. The outer stall
    // holds only a reference to 3, and the stall with that id follows it.
    const Stall stall{7, std::make_unique<Stall>(Stall{Observable<int>::Absent()})};
    EXPECT_EQ(Nrbf::Write(stall), StallStream(kSeven + ReferenceTo(3) + AnotherStall(3) + kNull + kNull));
}

TEST(Nrbf, EveryKindOfMemberComesBack)
{
    const Market saved = BusyMarket();
    const auto loaded = Nrbf::Read<Market>(Nrbf::Write(saved));
    // Motto, stalls and fairs are left out here and checked singly below. The tuple refers into
    // the market it is given, which must outlive the comparison.
    const auto plainMembers = [](const Market& market) {
        return std::tie(market.day, market.visitors, market.tax, market.area, market.name, market.gold, market.price,
                        market.opened, market.season, market.record, market.sunny, market.takings, market.weights);
    };
    EXPECT_EQ(plainMembers(*loaded), plainMembers(saved));
    EXPECT_TRUE(loaded->motto.IsAbsent());
    EXPECT_THAT(loaded->stalls.Keys(), ElementsAre(9, 2));
    EXPECT_EQ(loaded->stalls.At(2).stock.Get(), 40);
    EXPECT_TRUE(loaded->stalls.At(9).annex && !loaded->stalls.At(2).annex);
    EXPECT_TRUE(loaded->fairs.At(DateTime(2021, 1, 7)).Get());
}

namespace older {
// Has the name of the Market in Samples.h but other members: gold is known to both, retired only
// here.
struct Market {
    List<Stall> retired;
    BigInt gold = 77;

    FIELD_LIST(Market, retired, gold)
};
} // namespace older

TEST(Nrbf, MissingMembersAreClearedAndUnknownOnesSkipped)
{
    older::Market old;
    old.retired.emplace_back();
    const auto market = Nrbf::Read<Market>(Nrbf::Write(old));
    // A fresh Market starts with day 1 and the name "unnamed", so 0 and "" prove that a missing
    // member is cleared and not left at its start value.
    EXPECT_EQ(std::tie(market->gold, market->day, market->name), std::tuple(77, 0, ""));
    EXPECT_TRUE(market->motto.IsAbsent());
    // The skipped ones are named, so that a reader can tell a damaged name from a record that lost nothing.
    Stall stall;
    Market another;
    EXPECT_THAT(Nrbf::Read(StallStream(kSeven + kNull, "other"), serial::Describe(stall)), ElementsAre("Stall.other"));
    EXPECT_THAT(Nrbf::Read(Nrbf::Write(old), serial::Describe(another)), ElementsAre("Market.retired"));
    EXPECT_THAT(Nrbf::Read(Nrbf::Write(BusyMarket()), serial::Describe(another)), testing::IsEmpty());

    // Forms that we never write: an array of 16-bit numbers, a 2 x 2 array of nulls, and a class of the system's.
    const std::string stockAndReference = kSeven + ReferenceTo(3);
    // Each form has id 3, where the skipped member points. The bytes abcd fill two 16-bit numbers,
    // and one record ending in 4 stands for all four nulls of the 2 x 2 array.
    for (const std::string& foreign : {"\x0F" + Int(3) + Int(2) + "\x07" + "abcd",
                                       "\x07" + Int(3) + "\2" + Int(2) + Int(2) + Int(2) + "\2" + "\x0D\4",
                                       "\x04" + Int(3) + Text("Odd") + Int(1) + Text("c") + "\0\3"s + "店"})
        EXPECT_EQ(Nrbf::Read<Stall>(StallStream(stockAndReference + foreign, "other"))->stock.Get(), 7);
}

TEST(Nrbf, HostileStreamsAreRefused)
{
    std::string nested = kSeven, chained = kSeven;
    // Both strings hold 19,997 stalls, each the annex of the one before. In nested a stall stands
    // inside its owner's record; in chained the owner has a reference and the stall comes after
    // it, so the records are flat and only the linked objects are deep.
    for (int id = 3; id < 20000; ++id) {
        nested += AnotherStall(id) + kSeven;
        chained += ReferenceTo(id) + AnotherStall(id) + kSeven;
    }
    const std::pair<const char*, std::string> cases[] = {
        {"a cycle", kSeven + ReferenceTo(1)},
        {"a dangling reference", kSeven + ReferenceTo(9)},
        {"one id twice", kSeven + kNull + AnotherStall(1) + kSeven + kNull},
        {"an undeclared class", kSeven + "\x01" + Int(3) + Int(8)},
        {"a string for a number", "\x06" + Int(3) + Text("7") + kNull},
        {"a huge string", "\x06" + Int(3) + "\xFF\xFF\xFF\xFF\x07"},
        {"a huge run of nulls", kSeven + kNull + "\x10" + Int(3) + Int(INT32_MAX) + "\x0E" + Int(INT32_MAX)},
        {"a negative length", kSeven + kNull + "\x10" + Int(3) + Int(-1)},
        {"a remote call", kSeven + kNull + "\x15" + Int(3)},
        {"deep nesting", nested + kNull},
        {"a long chain", chained + kNull},
    };
    for (const auto& [fault, records] : cases)
        EXPECT_THROW(Nrbf::Read<Stall>(StallStream(records)), Nrbf::Error) << fault;
    // Arrays under a member that is skipped are still read, and what they would cost is held to a budget.
    const std::string unknownMember = kSeven + ReferenceTo(3) + ManyBytes(3, 150'000);
    // One array of 150,000 bytes passes and a second of the same size is too much, so the budget
    // is for the whole stream and not for each array.
    ASSERT_NO_THROW(Nrbf::Read<Stall>(StallStream(unknownMember, "other")));
    EXPECT_THROW(Nrbf::Read<Stall>(StallStream(unknownMember + ManyBytes(4, 150'000), "other")), Nrbf::Error);
    std::vector<uint8_t> trailed = StallStream(kSeven + kNull);
    // Loading the stream unchanged first leaves the added zero byte as the only cause of the
    // error.
    ASSERT_NO_THROW(Nrbf::Read<Stall>(trailed));
    trailed.push_back(0);
    EXPECT_THROW(Nrbf::Read<Stall>(trailed), Nrbf::Error) << "bytes after the end";

    const std::vector<uint8_t> whole = Nrbf::Write(BusyMarket());
    EXPECT_THROW(Nrbf::Read<Stall>(whole), Nrbf::Error);
    // Each shorter length, the empty stream included, has to end in this error and not in a
    // half-filled Market.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(Nrbf::Read<Market>(std::span(whole).first(length)), Nrbf::Error) << length;
}

} // namespace
} // namespace engine
