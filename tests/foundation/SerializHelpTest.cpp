/*
 * Saves a Market to a real file in a temporary folder, then reads it back, damages it or tries to
 * replace it. The fixture writes a fresh file before each test, so the tests may spoil it without
 * affecting one another. Loading answers with a pointer-like result that is empty on failure, and
 * saving answers with true or false.
 */
#include "foundation/SerializHelp.h"

#include "engine/platform/Files.h"
#include "engine/serial/Samples.h"
#include "foundation/EncryptHelp.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace Pelcro {
namespace {

using namespace samples;

class SaveFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SerializHelp::SerializeFile(file, Market{.day = 7})); }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "market.data";
};

TEST_F(SaveFile, IsThePlainBodyScrambledWithTheKey)
{
    EXPECT_EQ(SerializHelp::DeserializeFileToObj<Market>(file)->day, 7);
    std::string bytes = Files::Read(file).value();
    // The saved bytes were read before the next call overwrites the path. Applying the key a
    // second time undoes the scrambling, which leaves the plain body to compare.
    EncryptHelp::SimpleEncypt(bytes, SerializHelp::GetKey());
    ASSERT_TRUE(SerializHelp::SerializeFileWhitoutEncrypt(file, Market{.day = 7}));
    EXPECT_EQ(Files::Read(file), bytes);
}

TEST_F(SaveFile, AnythingUnreadableGivesNull)
{
    EXPECT_FALSE(SerializHelp::DeserializeFileToObj<Stall>(file));
    EXPECT_FALSE(SerializHelp::DeserializeFileToObj<Market>(folder.Path() / "missing"));
    EXPECT_FALSE(SerializHelp::DeserializeFileToObj<Market>(folder.Path()));
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    EXPECT_FALSE(SerializHelp::DeserializeFileToObj<Market>(file));
}

TEST_F(SaveFile, AWriteThatRunsOutOfRoomSaysSoAndLeavesTheOldFileAlone)
{
    std::string reason;
    bool written = false;
    {
        // The limit ends with this block, so the checks below read the folder under normal
        // conditions.
        const FileSizeLimit diskFull(100);
        written = SerializHelp::SerializeFile(file, BusyMarket(), &reason);
    }

    EXPECT_FALSE(written);
    EXPECT_NE(reason, "");
    EXPECT_EQ(SerializHelp::DeserializeFileToObj<Market>(file)->day, 7);
    // A single entry shows that the failed write left no partial file beside the old one.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

} // namespace
} // namespace Pelcro
