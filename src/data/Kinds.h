#pragma once

// The numbered kinds that the tables and the saves share. The numbers are stored, so they never change.
namespace Pelcro {

constexpr int kTownCount = 4;
constexpr int kShopCount = 32;

// "No manager", "no shop", "no award": what an id holds when it names nothing.
constexpr int kNoId = -1;

// Currencies. Each table has its own numbering.

// What a reward is paid in.
enum class ExpType { gold, diamond, science, exp };

// What a document task asks for and gives. Commodity is factory stock.
enum class eToolType { gold, Diamond, science, exp, commodity };

// The currency of ornaments, achievements and sign-in rewards.
enum class Currency { None, Gold, Diamond, Research };

enum class GoodsCurrency { Gold, Diamond, Research };
enum class ResearchCurrency { None, Diamond, Research };

// Shops.

// A plot only ever moves forward through these.
enum class LandState { Locked, CollectingSmiles, ReadyToBuild, Open };

// Managers.

constexpr int kMaxStars = 5;

enum class NpcSkillType {
    None,
    goldAddSkill,      // Multiplies prices.
    CritSkill,         // Now and then a sale pays several times over.
    OfflineSkill,      // Adds to offline earnings.
    OnlineSkill,       // Adds a percentage to prices.
    subServeCD,        // Shortens the service time.
    AddShopCapacity,   // Serves more customers at once.
    AddShopNum,        // Sells more units to each customer.
    subBossCd,         // Brings the boss back sooner.
    AddShopStorageCap, // Enlarges the storage.
    CarCd,             // Changes the supply cars' loading rates.
};

enum class HiringPool { None, Common, Advanced };

// Research.

enum class ResearchKind {
    None,
    ShopCapacity,
    CustomersPerWave,
    ServiceTime,
    GoodsPrice,
    CustomerSpeed,
    OrnamentBonus,
    StatueDiamonds,
    SupplyRates,
};

// Ornaments. All but the airship are stalls that customers visit.

enum class OrnamentalType { None = -1, Balloon, Icecream, Hotdog, Airship };
constexpr int kOrnamentKinds = 4;

// Tasks.

// What a main quest counts.
enum class TaskType {
    None,
    建造店铺,           // Shops built after the first.
    升级店铺容量,       // Capacity levels.
    服务时间,           // Service levels.
    解锁新商品,         // Goods unlocked.
    提升火车等级,       // Train upgrades.
    提升火车站等级,     // Station upgrades.
    商品升级,           // Goods at a given level.
    建造奇迹建筑,       // Statues built.
    奇迹建筑产出钻石,   // Diamonds from statues.
    店长招聘,           // Managers hired.
    培养店长,           // Managers with a given number of stars.
    完成商业活动,       // Company activities claimed.
    提升等级,           // The player's level.
    建筑装饰建筑,       // Ornaments bought.
    研发科技,           // Research finished.
    解锁下一张地图,     // Towns unlocked after the first.
    工厂升级运输车,     // The factory's car-count level.
    工厂升级运输车载量, // The factory's car-capacity level.
    工厂生产数量升级,   // The factory's production level.
    升级仓库容量,       // Storage levels.
};

// What an achievement counts.
enum class AchieType {
    所有地图开启建筑的总数, // Open shops.
    容量等级,               // Shops at a given capacity level.
    达到满级,               // Shops at their highest capacity.
    当日收益,               // A day's takings; not counted.
    总赞数,                 // Satisfied customers.
    奇迹建筑钻石产量,       // Diamonds from statues.
    观看视频数量,           // Videos watched; not counted.
    装饰建筑数量,           // Ornaments bought.
    科技,                   // Research at a given level.
    共解锁店长,             // Managers owned.
    店长培训,               // Stars gained by training.
};

// The events that daily tasks count. The daily task with id n reads counter n.
namespace DailyCounter {
constexpr int kDayBegun = 0;
constexpr int kGoodsRaised = 1;
constexpr int kManagerTrained = 3;
constexpr int kManagerReplaced = 4;
constexpr int kSignedIn = 6;
constexpr int kActivityClaimed = 7;
constexpr int kLevelGained = 8;
} // namespace DailyCounter

// Offers.

enum class AdsRandomEventType { None = -1, Turntable, Invest };
enum class StoreBadge { None, Popular, BestValue };

} // namespace Pelcro
