#pragma once

// The steps of the first play, in order. The save holds these numbers.
namespace Pelcro::TutorialSteps {

constexpr int kOpening = 0;
constexpr int kBuildShop = 1;
constexpr int kFirstCustomer = 2;
constexpr int kLevelBar = 3;
constexpr int kSecondCustomer = 4;
constexpr int kGoods = 5;
constexpr int kStation = 6;
constexpr int kCapacity = 7;
constexpr int kFactory = 8;
constexpr int kStorage = 9;
constexpr int kManager = 10;
constexpr int kRoadSign = 11;
constexpr int kSecondTown = 12;
constexpr int kThirdTown = 13;
constexpr int kActivityAccept = 14;
constexpr int kActivityStaff = 15;
constexpr int kActivityStart = 16;
constexpr int kEnd = 17;

// The saved flag that records a step as done. Flag 13 was never used, so the last steps' flags are one ahead.
constexpr int FlagOf(int step)
{
    return step < kThirdTown ? step : step + 1;
}

} // namespace Pelcro::TutorialSteps
