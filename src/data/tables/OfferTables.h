#pragma once

#include "data/Kinds.h"
#include "data/tables/Table.h"

// The tables of video boosts and store offers. Times are in seconds.
namespace Pelcro {

// The efficient-service offer, in row 0.
struct Service_Property {
    int id = 0;
    int buffTime = 0;
    float buff = 0; // The service time while the boost lasts.
    int time = 0;   // How long the offer stands.
    int cooldown = 0;

    FIELD_LIST(Service_Property, id, buffTime, buff, time, cooldown)
};
DECLARE_TABLE(Service)

// The restock offer, in row 0.
struct Produce_Property {
    int id = 0;
    int buffTime = 0;
    float buff = 0;
    int time = 0; // How long the offer stands.
    int cooldown = 0;
    int count = 0; // It comes when this many shops are out of stock.
    float supply = 0;

    FIELD_LIST(Produce_Property, id, buffTime, buff, time, cooldown, count, supply)
};
DECLARE_TABLE(Produce)

// The two income boosts.
struct GoldX2_Property {
    static constexpr int kVideoBoostId = 0;
    static constexpr int kDoubleIncomeId = 1;

    int id = 0;
    int number = 0; // The most time that the video boost can hold.
    int rate = 0;   // The time that one video gives.
    int cooldown = 0;
    int cooldownBtn = 0;
    float resultBf = 0; // The income factor.
    int opLv = 0;       // The player level from which double income is offered.

    FIELD_LIST(GoldX2_Property, id, number, rate, cooldown, cooldownBtn, resultBf, opLv)
};
DECLARE_TABLE(GoldX2)

// The random event, in row 0.
struct RandomEventCooldown_Property {
    int id = 0;
    int time = 0; // How long an event stands.
    int cooldown = 0;

    FIELD_LIST(RandomEventCooldown_Property, id, time, cooldown)
};
DECLARE_TABLE(RandomEventCooldown)

// The ids of the IAPVip rows.
namespace Perk {
constexpr int kAdFreeOffer = 0;
constexpr int kRestockAll = 1;
constexpr int kEfficientService = 2;
constexpr int kRestockShop = 3;
constexpr int kIncomeBoost = 4;
constexpr int kInvestment = 5;
constexpr int kLuckyWheel = 6;
constexpr int kLevelUpGold = 7;
constexpr int kFinishResearch = 8;
constexpr int kOfflineEarnings = 9;
} // namespace Perk

// One perk of the ad-free state.
struct IAPVip_Property {
    int id = 0;
    int enable = 0;
    int type = 0;
    int value = 0; // The length of the perk's timer; in row 0, the diamonds granted.
    std::string content;

    bool IsEnabled() const { return enable == 1; }
    bool IsTimed() const { return type == 3; }

    FIELD_LIST(IAPVip_Property, id, enable, type, value, content)
};
DECLARE_TABLE(IAPVip)

// One gift pack.
struct IAPGift_Property {
    int id = 0;
    float gold = 0; // Minutes of earnings.
    int diamond = 0;
    int tech = 0;     // Research points.
    int managers = 0; // A manager's id.
    int levelCon = 0; // The player level from which it is offered.
    int timeCon = 0;  // The wait before it is offered again.
    int displayTime = 0;
    double displayPrice = 0; // The former price.
    std::string dialog;
    int iapId = 0;

    FIELD_LIST(IAPGift_Property, id, gold, diamond, tech, managers, levelCon, timeCon, displayTime, displayPrice,
               dialog, iapId)
};
DECLARE_TABLE(IAPGift)

// One diamond pack of the store.
struct IAPStoreDiamod_Property {
    int id = 0;
    BigInt diamond;
    BigInt gift; // Added the first time.
    StoreBadge tip{};
    int iapId = 0;

    FIELD_LIST(IAPStoreDiamod_Property, id, diamond, gift, tip, iapId)
};
DECLARE_TABLE(IAPStoreDiamod)

// One gold pack of the store, in minutes of earnings.
struct IAPStoreGold_Property {
    int id = 0;
    float gold = 0;
    float gift = 0; // Added the first time in each town.
    StoreBadge tip{};
    double price = 0; // Diamonds.

    FIELD_LIST(IAPStoreGold_Property, id, gold, gift, tip, price)
};
DECLARE_TABLE(IAPStoreGold)

// The price shown on an offer.
struct IAPProductId_Property {
    static constexpr int kAdFreeId = 5;

    int id = 0;
    int type = 0;
    std::string productName;
    std::string productId;
    double price = 0;
    std::string iosShopId;

    FIELD_LIST(IAPProductId_Property, id, type, productName, productId, price, iosShopId)
};
DECLARE_TABLE(IAPProductId)

} // namespace Pelcro
