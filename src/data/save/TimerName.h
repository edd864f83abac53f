#pragma once

#include <string>

// The name of every timer. They are keys in the save, so they never change.
namespace Pelcro::TimerName {

// Video offers: how long each stands, the wait for the next, and how long its boost lasts.
constexpr const char* kServiceOffer = "ESService_Time";
constexpr const char* kServiceCooldown = "ESService_Cooldown";
constexpr const char* kServiceBoost = "ESService_BuffTime";
constexpr const char* kRestockOffer = "ESProduct_Time";
constexpr const char* kRestockCooldown = "ESProduct_Cooldown";
constexpr const char* kRestockBoost = "ESProduct_BuffTime";
constexpr const char* kRandomEvent = "RandomEvent_Time";
constexpr const char* kRandomEventCooldown = "RandomEvent_Cooldown";

// Income boosts.
constexpr const char* kVideoBoost = "Panel_AdvVideoTips";
constexpr const char* kDoubleIncome = "Panel_AdvTwo";
constexpr const char* kDoubleIncomeButton = "Panel_AdvTwoBtn";
constexpr const char* kDoubleIncomeCooldown = "Panel_AdvTwoCD";

// The store.
constexpr const char* kFreeItem = "FreeItem";
constexpr const char* kGiftOffer = "IAPGift_Time";
constexpr const char* kGiftCooldown = "IAPGift_Cooldown";

// The town.
constexpr const char* kBoss = "boss";
constexpr const char* kFactory = "工厂";
constexpr const char* kDocumentRefill = "公文批阅";
constexpr const char* kCandidateRefresh = "店长刷新";
constexpr const char* kActivityDay = "公司活动";

inline std::string AdFreePerk(int perkId)
{
    return "AdsFree_" + std::to_string(perkId);
}

inline std::string Research(int scienceId)
{
    return "科技" + std::to_string(scienceId);
}

inline std::string StatueBuild(int mapId)
{
    return "Diamond_map" + std::to_string(mapId);
}

} // namespace Pelcro::TimerName
