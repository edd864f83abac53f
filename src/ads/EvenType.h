/*
 * Keeps the events in one macro list that is used twice: here as the members of EvenType, and in
 * EvenType.cpp as text from which EventName reads the names. Both uses must arrive at the same
 * numbers, so an explicit value has to be a plain integer, not an expression or another member.
 * Reports reach an event of a run by adding an offset to its first member, which means that a run
 * must stay in order and without gaps.
 */
#pragma once

#include <string>

// Every analytics event. A member's name is the name that is sent, so neither names nor numbers ever change.
// clang-format off
#define ANALYTICS_EVENTS \
    Test, userid, uptime, guide, level_shop, signtime, building_capacity, building_time, \
    shop0_lv = 8, shop1_lv, shop2_lv, shop3_lv, shop4_lv, shop5_lv, shop6_lv, shop7_lv, shop8_lv, shop9_lv, \
    shop10_lv, shop11_lv, shop12_lv, shop13_lv, shop14_lv, shop15_lv, \
    manager_having = 24, \
    manager_level0, manager_level1, manager_level2, manager_level3, manager_level4, manager_level5, \
    decoration0 = 31, decoration1, decoration2, decoration3, \
    station1_times = 35, station1_capacity, station2_times, station2_capacity, \
    develop1_times = 39, develop2_times, develop3_times, \
    manager_refresh = 42, signlift_times, activelift_times, activetask_times, companytask_times, \
    negativeyield_times, costopen_times, managerin_times, playerlevel, gems_change, amount, source, scene, \
    Map1_player = 55, Map2_player, Map3_player, \
    level1 = 58, level2, level3, level4, level5, level6, level7, level8, level9, level10, level11, level12, level13, \
    level14, level15, level16, level17, level18, level19, level20, level21, level22, level23, level24, level25, \
    level26, level27, level28, level29, level30, level31, level32, level33, level34, level35, level36, level37, \
    level38, level39, level40, level41, level42, level43, level44, level45, level46, level47, level48, level49, \
    level50, level51, \
    ad_Offline = 109, ad_doublereward, ad_broke, ad_turntable, ad_flyer, ad_service, ad_supplyall, ad_ornamental, \
    ad_miracle, ad_levelup, \
    ad_shop0supply = 119, ad_shop1supply, ad_shop2supply, ad_shop3supply, ad_shop4supply, ad_shop5supply, \
    ad_shop6supply, ad_shop7supply, ad_shop8supply, ad_shop9supply, ad_shop10supply, ad_shop11supply, \
    ad_shop12supply, ad_shop13supply, ad_shop14supply, ad_shop15supply, \
    owner_shop0 = 135, owner_shop1, owner_shop2, owner_shop3, owner_shop4, owner_shop5, owner_shop6, owner_shop7, \
    owner_shop8, owner_shop9, owner_shop10, owner_shop11, owner_shop12, owner_shop13, owner_shop14, owner_shop15, \
    owner_shop16, owner_shop17, owner_shop18, owner_shop19, owner_shop20, owner_shop21, owner_shop22, owner_shop23, \
    doubleincome_ads = 159, offline_open, offlline_ads, singlegoodsads, RDads, investads, luckywheelads, \
    allgoodsads, effectiveads, upgradeads, \
    新玩家 = 169, 老玩家, \
    Click80tokens_suc = 9001, Click500tokens_suc, Click1200tokens_suc, Click2500tokens_suc, Click6500tokens_suc, \
    ClickNOADS_suc, Click1mapgift_suc, Click2mapgift_suc, \
    Buy80tokens_click = 10000, Buy500tokens_suc, Buy1200tokens_suc, Buy2500tokens_suc, Buy6500tokens_suc, \
    BuyNOADS_suc, Buy1mapgift_suc, Buy2mapgift_suc
// clang-format on

namespace Pelcro {

// Explicit values pin the start of a run, and the runs are packed tightly. A shop16_lv put after
// shop15_lv would get 24, the same as manager_having; the compiler accepts that, but the name
// table would keep only the later name.
enum class EvenType { ANALYTICS_EVENTS };

// An event of a numbered run: EvenType::decoration0 + 2.
constexpr EvenType operator+(EvenType first, int offset)
{
    // Does no range check. decoration0 + 4 is 31 + 4 = 35, which is station1_times, so the caller
    // has to keep the offset inside the run.
    return static_cast<EvenType>(static_cast<int>(first) + offset);
}

// The member's name, or the number as text if no member has it.
std::string EventName(EvenType event);

} // namespace Pelcro
