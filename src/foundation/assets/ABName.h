/*
 * Keeps one list of bundle names from which both an enum and its text are made, so the two cannot
 * drift apart. Enumerators count from 0 in list order: fonts is 0, materials 1, shaders 2 and
 * bossday 3. Each name must be a valid identifier and appear only once, or the enum does not
 * compile. Inside the list, each line but the last must end in a backslash, and remarks must use
 * the block form, since a line comment would swallow the joined lines after it.
 */
#pragma once

#include "foundation/Prelude.h"

#include <string_view>

// clang-format off
#define AB_NAMES \
    /* shared */ \
    fonts, materials, shaders, \
    /* pictures */ \
    bossday, bossdialogue, bossmeun, boss_0, boss_1, boss_2, customers, customer_0, customer_1, customer_2, \
    customer_3, headmax, headmin, iapstoreicon, mappanelicon, map_0, map_1, map_2, money, normaldialog, supplycar_0, \
    supplycar_1, supplycar_2, techiconmax, techicons, \
    /* skeletons and sounds */ \
    arm, bh, cartoon, dengjitishitou, earth, gx, hand, handonly, hf, level_up, manager0, manager1, manager10, \
    manager11, manager12, manager13, manager14, manager15, manager16, manager17, manager18, manager19, manager2, \
    manager20, manager21, manager22, manager3, manager4, manager5, manager6, manager7, manager8, manager9, npc_breath, \
    pd, pd_1, recruit, suoguge, txiao, sounds, \
    /* panels */ \
    adsfreereward, iapgiftreward, iapstorereward, imagenotice, isawardshow, panel_achievement, panel_activity, \
    panel_activitydetail, panel_adsdiamond, panel_adsfree, panel_adsupply, panel_adsupplysucceed, panel_advvideotips, \
    panel_bossdialog, panel_buildconfirm_l, panel_buildprocess, panel_comic, panel_dialog, panel_diamondconfirm, \
    panel_doubleup, panel_efficientservice, panel_endofday, panel_evaluate, panel_gamecareer, panel_gametips_l, \
    panel_getmanager, panel_goodsconfirm, panel_guide, panel_iapgift, panel_iapstore, panel_investment, \
    panel_jobsnpc_l, panel_loading, panel_mainquest, panel_map_l, panel_menu, panel_newmapnotice, panel_news, \
    panel_offline, panel_opening, panel_ornamental, panel_plant, panel_replacenpc_l, panel_resignin, panel_sales, \
    panel_sciencetips, panel_science_l, panel_scigook, panel_setting, panel_shop, panel_shopnpcshow, \
    panel_shopownernpc_l, panel_signin, panel_start, panel_station, panel_status, panel_studynpc_l, panel_supply, \
    panel_taskday_l, panel_taskrandom, panel_tips, panel_turntable_l, ui_animcompletion, \
    /* templates and backdrops */ \
    comic_0, comic_1, comic_2, adworning, sciencebar, stationbar, txiaoskeleton, mapitem_0, mapitem_1, mapitem_2, \
    rank_0_0, rank_0_1, rank_0_2, rank_0_3, rank_0_4, rank_1_0, rank_1_1, rank_1_2, rank_1_3, rank_1_4, rank_2_0, \
    rank_2_1, rank_2_2, rank_2_3, rank_2_4, boss, istech_obj, manager_anim, tips, uiupgradeeffect, ground, \
    comicimage_0, comicimage_1, comicimage_2, comicimage_3, mappanebanner_0, mappanebanner_1, mappanebanner_2, \
    mappanebanner_3, shoppanelland_0, shoppanelland_1, shoppanelland_2, shoppanelland_3, stationpanelland_0, \
    stationpanelland_1, stationpanelland_2, stationpanelland_3, \
    /* the first town */ \
    factory_0_0, factory_0_1, factory_0_2, goods_0_0, goods_0_1, goods_0_10, goods_0_11, goods_0_12, goods_0_13, \
    goods_0_14, goods_0_15, goods_0_16, goods_0_17, goods_0_18, goods_0_19, goods_0_2, goods_0_3, goods_0_4, \
    goods_0_5, goods_0_6, goods_0_7, goods_0_8, goods_0_9, goods_1_0, goods_1_1, goods_1_10, goods_1_11, goods_1_12, \
    goods_1_13, goods_1_14, goods_1_15, goods_1_16, goods_1_17, goods_1_18, goods_1_19, goods_1_2, goods_1_3, \
    goods_1_4, goods_1_5, goods_1_6, goods_1_7, goods_1_8, goods_1_9, goods_2_0, goods_2_1, goods_2_10, goods_2_11, \
    goods_2_12, goods_2_13, goods_2_14, goods_2_15, goods_2_16, goods_2_17, goods_2_18, goods_2_19, goods_2_2, \
    goods_2_3, goods_2_4, goods_2_5, goods_2_6, goods_2_7, goods_2_8, goods_2_9, goods_3_0, goods_3_1, goods_3_10, \
    goods_3_11, goods_3_12, goods_3_13, goods_3_14, goods_3_15, goods_3_16, goods_3_17, goods_3_18, goods_3_19, \
    goods_3_2, goods_3_3, goods_3_4, goods_3_5, goods_3_6, goods_3_7, goods_3_8, goods_3_9, goods_4_0, goods_4_1, \
    goods_4_10, goods_4_11, goods_4_12, goods_4_13, goods_4_14, goods_4_15, goods_4_16, goods_4_17, goods_4_18, \
    goods_4_19, goods_4_2, goods_4_3, goods_4_4, goods_4_5, goods_4_6, goods_4_7, goods_4_8, goods_4_9, goods_5_0, \
    goods_5_1, goods_5_10, goods_5_11, goods_5_12, goods_5_13, goods_5_14, goods_5_15, goods_5_16, goods_5_17, \
    goods_5_18, goods_5_19, goods_5_2, goods_5_3, goods_5_4, goods_5_5, goods_5_6, goods_5_7, goods_5_8, goods_5_9, \
    goods_6_0, goods_6_1, goods_6_10, goods_6_11, goods_6_12, goods_6_13, goods_6_14, goods_6_15, goods_6_16, \
    goods_6_17, goods_6_18, goods_6_19, goods_6_2, goods_6_3, goods_6_4, goods_6_5, goods_6_6, goods_6_7, goods_6_8, \
    goods_6_9, goods_7_0, goods_7_1, goods_7_10, goods_7_11, goods_7_12, goods_7_13, goods_7_14, goods_7_15, \
    goods_7_16, goods_7_17, goods_7_18, goods_7_19, goods_7_2, goods_7_3, goods_7_4, goods_7_5, goods_7_6, goods_7_7, \
    goods_7_8, goods_7_9, miracle_0_0, miracle_0_1, road_0_0, road_0_1, road_0_2, road_0_3, road_0_4, shopstamp_0_0, \
    shop_0_0, shop_0_1, shop_0_2, shop_0_3, shopstamp_1_0, shop_1_0, shop_1_1, shop_1_2, shop_1_3, shopstamp_2_0, \
    shop_2_0, shop_2_1, shop_2_2, shop_2_3, shopstamp_3_0, shop_3_0, shop_3_1, shop_3_2, shop_3_3, shopstamp_4_0, \
    shop_4_0, shop_4_1, shop_4_2, shop_4_3, shopstamp_5_0, shop_5_0, shop_5_1, shop_5_2, shop_5_3, shopstamp_6_0, \
    shop_6_0, shop_6_1, shop_6_2, shopstamp_7_0, shop_7_0, shop_7_1, shop_7_2, shop_7_3, station_0_0, station_0_1, \
    station_0_2, station_0_3, station_0_4, station_0_5, station_0_6, station_0_7, vista_0_1, vista_0_2, vista_0_3, \
    vista_0_4, vista_0_5, \
    /* the second town */ \
    factory_1_0, factory_1_1, factory_1_2, goods_10_0, goods_10_1, goods_10_10, goods_10_11, goods_10_12, goods_10_13, \
    goods_10_14, goods_10_15, goods_10_16, goods_10_17, goods_10_18, goods_10_19, goods_10_2, goods_10_3, goods_10_4, \
    goods_10_5, goods_10_6, goods_10_7, goods_10_8, goods_10_9, goods_11_0, goods_11_1, goods_11_10, goods_11_11, \
    goods_11_12, goods_11_13, goods_11_14, goods_11_15, goods_11_16, goods_11_17, goods_11_18, goods_11_19, \
    goods_11_2, goods_11_3, goods_11_4, goods_11_5, goods_11_6, goods_11_7, goods_11_8, goods_11_9, goods_11__1, \
    goods_11__10, goods_11__11, goods_11__12, goods_11__13, goods_11__14, goods_11__15, goods_11__16, goods_11__17, \
    goods_11__18, goods_11__19, goods_11__2, goods_11__3, goods_11__4, goods_11__5, goods_11__6, goods_11__7, \
    goods_11__8, goods_11__9, goods_12_0, goods_12_1, goods_12_10, goods_12_11, goods_12_12, goods_12_13, goods_12_14, \
    goods_12_15, goods_12_16, goods_12_17, goods_12_18, goods_12_19, goods_12_2, goods_12_3, goods_12_4, goods_12_5, \
    goods_12_6, goods_12_7, goods_12_8, goods_12_9, goods_13_0, goods_13_1, goods_13_10, goods_13_11, goods_13_12, \
    goods_13_13, goods_13_14, goods_13_15, goods_13_16, goods_13_17, goods_13_18, goods_13_19, goods_13_2, goods_13_3, \
    goods_13_4, goods_13_5, goods_13_6, goods_13_7, goods_13_8, goods_13_9, goods_14_0, goods_14_1, goods_14_10, \
    goods_14_11, goods_14_12, goods_14_13, goods_14_14, goods_14_15, goods_14_16, goods_14_17, goods_14_18, \
    goods_14_19, goods_14_2, goods_14_3, goods_14_4, goods_14_5, goods_14_6, goods_14_7, goods_14_8, goods_14_9, \
    goods_15_0, goods_15_1, goods_15_10, goods_15_11, goods_15_12, goods_15_13, goods_15_14, goods_15_15, goods_15_16, \
    goods_15_17, goods_15_18, goods_15_19, goods_15_2, goods_15_3, goods_15_4, goods_15_5, goods_15_6, goods_15_7, \
    goods_15_8, goods_15_9, goods_8_0, goods_8_1, goods_8_10, goods_8_11, goods_8_12, goods_8_13, goods_8_14, \
    goods_8_15, goods_8_16, goods_8_17, goods_8_18, goods_8_19, goods_8_2, goods_8_3, goods_8_4, goods_8_5, goods_8_6, \
    goods_8_7, goods_8_8, goods_8_9, goods_9_0, goods_9_1, goods_9_10, goods_9_11, goods_9_12, goods_9_13, goods_9_14, \
    goods_9_15, goods_9_16, goods_9_17, goods_9_18, goods_9_19, goods_9_2, goods_9_3, goods_9_4, goods_9_5, goods_9_6, \
    goods_9_7, goods_9_8, goods_9_9, miracle_1_0, miracle_1_1, road_1_0, road_1_1, road_1_2, road_1_3, road_1_4, \
    shopstamp_10_0, shop_10_0, shop_10_1, shop_10_2, shop_10_3, shopstamp_11_0, shop_11_0, shop_11_1, shop_11_2, \
    shop_11_3, shopstamp_12_0, shop_12_0, shop_12_1, shop_12_2, shop_12_3, shopstamp_13_0, shop_13_0, shop_13_1, \
    shop_13_2, shopstamp_14_0, shop_14_0, shop_14_1, shop_14_2, shopstamp_15_0, shop_15_0, shop_15_1, shopstamp_8_0, \
    shop_8_0, shop_8_1, shop_8_2, shop_8_3, shopstamp_9_0, shop_9_0, shop_9_1, shop_9_2, shop_9_3, station_1_0, \
    station_1_1, station_1_2, station_1_3, station_1_4, station_1_5, station_1_6, station_1_7, vista_1_1, vista_1_2, \
    vista_1_3, vista_1_4, vista_1_5, \
    /* the third town */ \
    factory_2_0, factory_2_1, factory_2_2, goods_16_0, goods_16_1, goods_16_10, goods_16_11, goods_16_12, goods_16_13, \
    goods_16_14, goods_16_15, goods_16_16, goods_16_17, goods_16_18, goods_16_19, goods_16_2, goods_16_3, goods_16_4, \
    goods_16_5, goods_16_6, goods_16_7, goods_16_8, goods_16_9, goods_17_0, goods_17_1, goods_17_10, goods_17_11, \
    goods_17_12, goods_17_13, goods_17_14, goods_17_15, goods_17_16, goods_17_17, goods_17_18, goods_17_19, \
    goods_17_2, goods_17_3, goods_17_4, goods_17_5, goods_17_6, goods_17_7, goods_17_8, goods_17_9, goods_18_0, \
    goods_18_1, goods_18_10, goods_18_11, goods_18_12, goods_18_13, goods_18_14, goods_18_15, goods_18_16, \
    goods_18_17, goods_18_18, goods_18_19, goods_18_2, goods_18_3, goods_18_4, goods_18_5, goods_18_6, goods_18_7, \
    goods_18_8, goods_18_9, goods_19_0, goods_19_1, goods_19_10, goods_19_11, goods_19_12, goods_19_13, goods_19_14, \
    goods_19_15, goods_19_16, goods_19_17, goods_19_18, goods_19_19, goods_19_2, goods_19_3, goods_19_4, goods_19_5, \
    goods_19_6, goods_19_7, goods_19_8, goods_19_9, goods_20_0, goods_20_1, goods_20_10, goods_20_11, goods_20_12, \
    goods_20_13, goods_20_14, goods_20_15, goods_20_16, goods_20_17, goods_20_18, goods_20_19, goods_20_2, goods_20_3, \
    goods_20_4, goods_20_5, goods_20_6, goods_20_7, goods_20_8, goods_20_9, goods_21_0, goods_21_1, goods_21_10, \
    goods_21_11, goods_21_12, goods_21_13, goods_21_14, goods_21_15, goods_21_16, goods_21_17, goods_21_18, \
    goods_21_19, goods_21_2, goods_21_3, goods_21_4, goods_21_5, goods_21_6, goods_21_7, goods_21_8, goods_21_9, \
    goods_22_0, goods_22_1, goods_22_10, goods_22_11, goods_22_12, goods_22_13, goods_22_14, goods_22_15, goods_22_16, \
    goods_22_17, goods_22_18, goods_22_19, goods_22_2, goods_22_3, goods_22_4, goods_22_5, goods_22_6, goods_22_7, \
    goods_22_8, goods_22_9, goods_23_0, goods_23_1, goods_23_10, goods_23_11, goods_23_12, goods_23_13, goods_23_14, \
    goods_23_15, goods_23_16, goods_23_17, goods_23_18, goods_23_19, goods_23_2, goods_23_3, goods_23_4, goods_23_5, \
    goods_23_6, goods_23_7, goods_23_8, goods_23_9, miracle_2_0, miracle_2_1, road_2_0, road_2_1, road_2_2, road_2_3, \
    road_2_4, shopstamp_16_0, shop_16_0, shop_16_1, shop_16_2, shopstamp_17_0, shop_17_0, shop_17_1, shop_17_2, \
    shopstamp_18_0, shop_18_0, shop_18_1, shop_18_2, shopstamp_19_0, shop_19_0, shop_19_1, shop_19_2, shopstamp_20_0, \
    shop_20_0, shop_20_1, shop_20_2, shopstamp_21_0, shop_21_0, shop_21_1, shop_21_2, shopstamp_22_0, shop_22_0, \
    shop_22_1, shop_22_2, shopstamp_23_0, shop_23_0, shop_23_1, shop_23_2, station_2_0, station_2_1, station_2_2, \
    station_2_3, station_2_4, station_2_5, station_2_6, station_2_7, vista_2_1, vista_2_2, vista_2_3, vista_2_4, \
    vista_2_5, \
    /* languages */ \
    cn, cnt, en, \
    /* tables */ \
    achievement_data, activity_data, appconst_data, boss_data, broke_data, comic_data, customerpower_data, \
    customerrank_data, dailyloginreward_data, dailytaskreward_data, dailytask_data, directservecd_data, direct_data, \
    fireballoon_data, gamemaplist_data, goldx2_data, goodsmenu_data, iapgift_data, iapproductid_data, \
    iapstorediamod_data, iapstoregold_data, iapvip_data, invest_data, level_data, loginreward_data, map_data, \
    npcstudy_data, offline_data, ornamental0_data, ornamental1_data, ornamental2_data, ornamental3_data, \
    ornamental_data, plantcarcapacity_data, plantcarnum_data, plantshopnum_data, produce_data, prosperity_data, \
    randomeventcooldown_data, rankinfo_data, scienceaward_data, science_data, service_data, shop0_goods_data, \
    shop10_goods_data, shop11_goods_data, shop12_goods_data, shop13_goods_data, shop14_goods_data, shop15_goods_data, \
    shop16_goods_data, shop17_goods_data, shop18_goods_data, shop19_goods_data, shop1_goods_data, shop20_goods_data, \
    shop21_goods_data, shop22_goods_data, shop23_goods_data, shop24_goods_data, shop25_goods_data, shop26_goods_data, \
    shop27_goods_data, shop28_goods_data, shop29_goods_data, shop2_goods_data, shop30_goods_data, shop31_goods_data, \
    shop3_goods_data, shop4_goods_data, shop5_goods_data, shop6_goods_data, shop7_goods_data, shop8_goods_data, \
    shop9_goods_data, shoplevelup_data, shop_adsbonus_data, shop_capacity_data, shop_storagecost_data, \
    shop_storage_data, shop_time_data, station_data, taskrandom_data, taskshoppre_data, tasktext_data, train_data, \
    turntable_data
// clang-format on

namespace Pelcro {

// The catalogue of known bundles. Names that are formed at run time need not be in it.
enum class ABName { AB_NAMES };

// Gives the bundle's name as a view into text that lasts for the whole run, so the caller need not
// copy it to keep it. The value must be one of the enumerators, or it throws. Do not step through
// a family by adding one to the enum: the numbers in the names are sorted as text, so goods_0_1 is
// followed by goods_0_10, and goods_0_2 comes only after goods_0_19. Build the name as a string
// for that, as BundleName also takes names that are outside the catalogue.
std::string_view NameOf(ABName name);
// Reads a bundle name as it stands in the list, so "materials" gives ABName::materials. The result
// goes out through the second parameter, whose type selects this overload among the ParseValue
// functions. Data should hold the name rather than the number: putting a new entry ahead of
// materials would move it from 1 to 2, while its text would still find it.
void ParseValue(std::string_view text, ABName& value);

} // namespace Pelcro
