/*
 * Gives each clip a constant whose value is the key under which MusicMgr looks it up. A value must
 * equal the name of a loaded clip exactly, or the lookup logs an error and yields no clip, so a
 * clip and its constant have to be renamed together. The views point at literals and stay valid
 * for the whole run.
 */
#pragma once

#include <string_view>

// The clips of the bundle "sounds", by what they are for.
namespace Pelcro::Sounds {

constexpr std::string_view kClick = "dianji";
constexpr std::string_view kUpgrade = "shangpinshengji";
constexpr std::string_view kReward = "huoqujinbi";
constexpr std::string_view kFanfare = "wanjiashengji";
constexpr std::string_view kLevelUp = "shengji";
// Case counts in the lookup: "addDiamond" would be another key.
constexpr std::string_view kDiamonds = "AddDiamond";
constexpr std::string_view kGoldShower = "sajinbi";
constexpr std::string_view kEndOfDay = "jiesuan";

constexpr std::string_view kTapShop = "xuanshangdian";
constexpr std::string_view kTapStation = "ditiezhan";
constexpr std::string_view kTapTownHall = "shizhenf";
constexpr std::string_view kShopRebuilt = "shengjifangzi";
constexpr std::string_view kStationRebuilt = "chezhanshengji";
constexpr std::string_view kStorageUp = "shengjishangdianditie";

constexpr std::string_view kManagerAssigned = "dianzhangjob";
constexpr std::string_view kManagerAppears = "chuxian";
constexpr std::string_view kBossGirl = "bossgirl";
constexpr std::string_view kBossBoy = "bossboy";

constexpr std::string_view kMeadowMusic = "moren";
constexpr std::string_view kDesertMusic = "shamocheng";
constexpr std::string_view kComicMusic = "juqingbgm";

} // namespace Pelcro::Sounds
