/*
 * Runs the tests and fails one whose caught or logged errors differ in number from what it
 * announced. Caught errors are counted by the engine's log, while logged ones are collected here
 * by a listener. ErrorCheck resets the expectations as a test starts and compares them as it ends,
 * so a test has to announce its errors in between.
 */
#include "support/Errors.h"

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A running total, as the engine's count is not reset between tests: with 3 caught earlier,
// ExpectCaughtErrors(1) makes it 4.
int expectedCaught = 0;
// Counts from zero in each test, because the list it is compared with is cleared.
int expectedLogged = 0;
// The errors that the game has logged during the running test.
std::vector<std::string> logged;

class ErrorCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        expectedCaught = engine::Log::CaughtCount();
        expectedLogged = 0;
        logged.clear();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_EQ(engine::Log::CaughtCount(), expectedCaught) << "errors caught by the engine";
        std::string lines;
        for (const std::string& line : logged)
            lines += "\n  " + line;
        EXPECT_EQ(static_cast<int>(logged.size()), expectedLogged) << "errors logged by the game:" << lines;
    }
};

} // namespace

void ExpectCaughtErrors(int count)
{
    expectedCaught += count;
}

void ExpectLoggedErrors(int count)
{
    expectedLogged += count;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener. End events reach the listeners in reverse order,
    // so a failure raised here is known before the default printer reports the result.
    testing::UnitTest::GetInstance()->listeners().Append(new ErrorCheck);
    engine::Log::AddListener([](engine::Log::Kind kind, std::string_view message) {
        if (kind == engine::Log::Kind::Error)
            logged.emplace_back(message);
    });
    // No test may come near the real saves.
    const TempFolder data;
    engine::Folders::SetData(data.Path());
    return RUN_ALL_TESTS();
}
