#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/serial/JsonMapper.h"
#include "engine/serial/Nrbf.h"
#include "engine/serial/Samples.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Both readers must answer any damage with a value or their own error. Set FUZZ_ROUNDS for a longer run, best in the
// sanitizer build.
namespace engine {
namespace {

using namespace samples;
using Bytes = std::vector<uint8_t>;

int Below(size_t limit)
{
    return Random::Range(0, static_cast<int>(limit));
}

// Overwrites, inserts, cuts or repeats something, favouring the bytes that mean most to the format.
void Mutate(Bytes& bytes, std::string_view telling)
{
    constexpr size_t kLongestRun = 24;
    const auto at = bytes.begin() + Below(bytes.size());
    const Bytes run(at, at + 1 + Below(std::min<size_t>(kLongestRun, bytes.end() - at)));
    switch (Below(6)) {
    case 0: *at = Below(256); break;
    case 1: *at ^= 1 << Below(8); break;
    case 2: *at = telling[Below(telling.size())]; break;
    case 3: bytes.insert(at, telling[Below(telling.size())]); break;
    case 4: bytes.erase(at, at + std::ssize(run)); break;
    default: bytes.insert(bytes.begin() + Below(bytes.size()), run.begin(), run.end());
    }
}

template <class Error, class Read>
void Fuzz(const Bytes& original, std::string_view telling, Read read)
{
    const char* asked = std::getenv("FUZZ_ROUNDS");
    const int rounds = asked ? ParseInt(asked) : 3000;
    Random::Seed(1);
    read(original);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        Bytes bytes = original;
        for (int mutations = Random::Range(1, 5); mutations > 0; --mutations)
            Mutate(bytes, telling);
        bytes.shrink_to_fit();
        try {
            read(bytes);
            ++accepted;
        } catch (const Error&) {
        }
    }
    testing::Test::RecordProperty("accepted", accepted);
    EXPECT_GT(accepted, 0);
    EXPECT_LT(accepted, rounds);
}

TEST(Fuzz, JsonReader)
{
    const std::string_view json = R"([{"day": -12, "visitors": 4000000000, "tax": 1.5e3, "area": 0.1234567, // note
        'name': "\u5e97\ud83d\ude00\n", "gold": 2e30, "price": 12.5000000, "opened": "2027-01-04T09:00:00",
        "record": null, /* lists */ "sunny": [true, false], "weights": {"figs": [1, 0.5]}, "x": [[{}], 20e-1]}])";
    Fuzz<JsonError>({json.begin(), json.end()}, "{}[],:\"'\\/*-+.eEu019", [](const Bytes& bytes) {
        JsonMapper::ToObject<std::deque<Market>>({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    });
}

TEST(Fuzz, NrbfReader)
{
    using namespace std::string_view_literals;
    const auto telling = "\0\1\2\3\4\5\6\7\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x7F\x80\xFF"sv;
    Fuzz<Nrbf::Error>(Nrbf::Write(BusyMarket()), telling, [](const Bytes& bytes) {
        // Whatever is accepted must also survive the next save.
        const Bytes saved = Nrbf::Write(*Nrbf::Read<Market>(bytes));
        EXPECT_NO_THROW(EXPECT_EQ(Nrbf::Write(*Nrbf::Read<Market>(saved)), saved));
    });
}

} // namespace
} // namespace engine
