#pragma once

#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Feeds a reader damaged copies of a good input. Set FUZZ_ROUNDS for a longer run, best in the sanitizer build.
namespace engine::fuzzing {

using Bytes = std::vector<uint8_t>;

// The record tags of MS-NRBF, and the edges of its lengths.
constexpr std::string_view kNrbfBytes{"\0\1\2\3\4\5\6\7\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x7F\x80\xFF", 21};

inline int Below(size_t limit)
{
    return Random::Range(0, static_cast<int>(limit));
}

// Overwrites, inserts, cuts or repeats something, favouring the bytes that mean most to the format.
inline void Mutate(Bytes& bytes, std::string_view telling)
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

// `read` must answer any damage with a value or with Error.
template <class Error, class Read>
void Fuzz(const Bytes& original, std::string_view telling, Read read, int usualRounds = 3000)
{
    const char* asked = std::getenv("FUZZ_ROUNDS");
    const int rounds = asked ? ParseInt(asked) : usualRounds;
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

} // namespace engine::fuzzing
