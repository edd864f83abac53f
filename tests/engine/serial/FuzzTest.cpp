/*
 * Feeds altered versions of a valid document to the JSON and NRBF readers, each run naming the
 * error type of its reader.
 */
#include "support/Fuzz.h"
#include "engine/serial/JsonMapper.h"
#include "engine/serial/Nrbf.h"
#include "engine/serial/Samples.h"

namespace engine {
namespace {

using namespace fuzzing;
using namespace samples;

TEST(Fuzz, JsonReader)
{
    // Mixes comments, both kinds of quotes, escapes, nulls, nested lists and many spellings of
    // numbers, so that alterations start out close to each branch of the reader.
    const std::string_view json = R"([{"day": -12, "visitors": 4000000000, "tax": 1.5e3, "area": 0.1234567, // note
        'name': "\u5e97\ud83d\ude00\n", "gold": 2e30, "price": 12.5000000, "opened": "2027-01-04T09:00:00",
        "record": null, /* lists */ "sunny": [true, false], "weights": {"figs": [1, 0.5]}, "x": [[{}], 20e-1]}])";
    Fuzz<JsonError>({json.begin(), json.end()}, "{}[],:\"'\\/*-+.eEu019", [](const Bytes& bytes) {
        JsonMapper::ToObject<std::deque<Market>>({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    });
}

TEST(Fuzz, NrbfReader)
{
    Fuzz<Nrbf::Error>(Nrbf::Write(BusyMarket()), kNrbfBytes, [](const Bytes& bytes) {
        // Whatever is accepted must also survive the next save.
        const Bytes saved = Nrbf::Write(*Nrbf::Read<Market>(bytes));
        // Compares the second save with the first, not with the input, which may be accepted
        // without being laid out as the writer would do it.
        EXPECT_NO_THROW(EXPECT_EQ(Nrbf::Write(*Nrbf::Read<Market>(saved)), saved));
    });
}

} // namespace
} // namespace engine
