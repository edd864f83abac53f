#include "support/Errors.h"

#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

int expectedErrors = 0;

class CaughtErrorCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { expectedErrors = engine::Log::CaughtCount(); }

    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_EQ(engine::Log::CaughtCount(), expectedErrors) << "errors caught by the engine";
    }
};

} // namespace

void ExpectCaughtErrors(int count)
{
    expectedErrors += count;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CaughtErrorCheck);
    // No test may come near the real saves.
    const TempFolder data;
    engine::Folders::SetData(data.Path());
    return RUN_ALL_TESTS();
}
