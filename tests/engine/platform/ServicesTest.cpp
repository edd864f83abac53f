/*
 * Checks the services that the game brings along itself: rewarded cards shown by SponsorNetwork
 * and a crash log kept in the data folder. The presenter stands in for the screen and keeps the
 * function that closes the card, so the test decides when and how a card ends.
 */
#include "engine/platform/services/Services.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/services/SponsorNetwork.h"
#include "support/Errors.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(SponsorNetwork, PaysOnceAndOnlyForACardWatchedToItsEnd)
{
    std::function<void(bool)> closeCard;
    SponsorNetwork::SetPresenter([&](auto closed) { closeCard = closed; });

    for (const bool watched : {true, false}) {
        std::string heard;
        auto video = Services::Get().firstAds->CreateRewardedVideo("");
        video->on.failedToShow = [&](const std::string&) { heard += "failed "; };
        video->on.rewardEarned = [&](int, const std::string&) { heard += "earned "; };
        video->on.closed = [&] { heard += "closed"; };

        // Showing before loading fails and opens no card.
        video->Show();
        video->Load();
        video->Show();
        EXPECT_FALSE(video->IsLoaded());
        // The card outlives the video that opened it, and its callbacks must still come.
        video.reset();
        closeCard(watched);
        // Closing again pays nothing, even as watched to the end after a first close that was not.
        closeCard(true);
        EXPECT_EQ(heard, watched ? "failed earned closed" : "failed closed");
    }
}

TEST(LocalCrashReporter, KeepsAnErrorThatRepeatsOnlyOnce)
{
    Services::Get().crashReporter->EnableErrorHandler();
    // Both errors are still reported; only the file leaves out the repeat.
    ExpectCaughtErrors(2);
    Log::Caught("Shop", "no row");
    Log::Caught("Shop", "no row");

    const std::string log = Files::Read(Folders::Data() / "crashes.log").value();
    EXPECT_THAT(log, testing::HasSubstr("no row"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
}

} // namespace
} // namespace engine
