/*
 * Turns a kind of picture and its ids into a bundle name and an asset name, and asks AssetMgr for
 * the sprite. Two layouts are common: a bundle for one picture, where both names are the same text
 * built from a pattern, and a shared bundle, where the id picks a picture inside it. Unloading the
 * first kind takes the same ids as loading it, while unloading the second closes the bundle for
 * all its pictures at once. No sprite is kept here, and the data tables, prosperity and current
 * town are read at the time of the call.
 */
#include "foundation/assets/SpriteMgr.h"

#include "data/Kinds.h"
#include "data/Player.h"
#include "data/tables/GoodsDictionary.h"
#include "data/tables/ShopTables.h"
#include "data/tables/StaffTables.h"
#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/assets/ABName.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {
namespace {

// Bundles that hold one picture of their own name.
constexpr std::string_view kBanner = "mappanebanner_{0}";
constexpr std::string_view kVista = "vista_{0}_{1}";
constexpr std::string_view kRoad = "road_{0}_{1}";
constexpr std::string_view kShop = "shop_{0}_{1}";
constexpr std::string_view kFactory = "factory_{0}_{1}";
constexpr std::string_view kStation = "station_{0}_{1}";
constexpr std::string_view kStatue = "miracle_{0}_{1}";
constexpr std::string_view kShopLand = "shoppanelland_{0}";
constexpr std::string_view kStationLand = "stationpanelland_{0}";
constexpr std::string_view kGoods = "goods_{0}_{1}";
// Filled with the shop and the level; level 0 is the one that ShopStamp falls back to.
constexpr std::string_view kShopStamp = "shopstamp_{0}_{1}";

// This bundle is loaded whole, so its pictures need not share its name.
constexpr std::string_view kEnvironment = "environment_{0}";
constexpr std::string_view kNpcAnimals = "npcanimal";

constexpr int kCustomersPerTown = 10;
// Towns 0 to 2 have paving of their own.
constexpr int kTownsWithPaving = 3;
constexpr float kGoodsUnloadSeconds = 1;

// The bundle stays open after this, so a load here calls for a matching Unload later.
SpritePtr Load(const BundleName& bundle, const std::string& name)
{
    return AssetMgr::Instance().LoadTexture(bundle, name);
}

SpritePtr Load(const std::string& name)
{
    return Load(name, name);
}

void Unload(const BundleName& bundle)
{
    AssetMgr::Instance().UnloadAsset(bundle);
}

// Loading and unloading both come through here, so they settle on the same bundle. If
// "shopstamp_5_2" does not exist, both use "shopstamp_5_0". The fallback itself is not looked up
// first; if it is missing too, the load gives null.
std::string ShopStamp(int shopId, int level)
{
    const std::string name = Format(kShopStamp, shopId, level);
    return Assets::HasBundle(name) ? name : Format(kShopStamp, shopId, 0);
}

int GoodsCount(int shopId)
{
    return GetGoodsDictionaryData(shopId)->GoodsDictionaryDataArray.Count();
}

// Portraits are numbered by the ImgId in the manager's row, not by the manager's id, so several
// managers can share one picture.
int PictureIdOf(int managerId)
{
    return Direct_Data::GetDirect_DataByID(managerId)->ImgId;
}

} // namespace

SpritePtr SpriteMgr::GetMapPanelBannerSpriteById(int mapId)
{
    return Load(Format(kBanner, mapId));
}

void SpriteMgr::UnloadMapPanelBannerSpriteById(int mapId)
{
    Unload(Format(kBanner, mapId));
}

SpritePtr SpriteMgr::GetMapPanelItemSpriteById(int mapId)
{
    // A town that is not available yet gets null before any bundle is opened.
    if (!Map_Data::GetMap_DataByID(mapId)->IsAvailable())
        return nullptr;
    return Load(ABName::mappanelicon, Format("map_{0}", mapId));
}

void SpriteMgr::UnloadMapPanelItemSprite()
{
    Unload(ABName::mappanelicon);
}

SpritePtr SpriteMgr::GetMapViewIconById(int mapId, int level)
{
    return Load(Format(kVista, mapId, level));
}

void SpriteMgr::UnloadMapViewIconById(int mapId, int level)
{
    Unload(Format(kVista, mapId, level));
}

SpritePtr SpriteMgr::GetRoadSpriteById(int mapId, int rank)
{
    return Load(Format(kRoad, mapId, rank));
}

void SpriteMgr::UnloadRoadSpriteById(int mapId, int rank)
{
    Unload(Format(kRoad, mapId, rank));
}

void SpriteMgr::GetEnvironmentSpriteById(int mapId)
{
    // The pictures are not handed back. The call loads them and leaves the bundle open until
    // UnloadEnvironmentSpriteById.
    AssetMgr::Instance().LoadAllTexture(Format(kEnvironment, mapId));
}

void SpriteMgr::UnloadEnvironmentSpriteById(int mapId)
{
    Unload(Format(kEnvironment, mapId));
}

void SpriteMgr::UnloadMapSpriteById(int mapId)
{
    // These bundles hold the land pictures that GetLandSpriteById gives out.
    Unload(Format("map_{0}", mapId));
}

SpritePtr SpriteMgr::GetBuildingLevelSpriteById(int id, int level)
{
    return Load(Format(kShop, id, level));
}

void SpriteMgr::UnloadBuildingLevelSpriteById(int id, int level)
{
    Unload(Format(kShop, id, level));
}

SpritePtr SpriteMgr::GetLandSpriteById(int mapId, int id, int size)
{
    // Town 1 with id 4 and size 2 loads "map_1land_4_2" from "map_1". Town 3 has no paving, so id
    // 4 gives null there, but id -1 loads the cover "map_0land_-1_2" from the first town's bundle.
    const bool isPaved = mapId < kTownsWithPaving;
    if (!isPaved && id >= 0) {
        // An ordinary answer rather than a failure, so it is logged as information and no bundle
        // is opened.
        Log::Info("不需要显示Sprite=null");
        return nullptr;
    }
    const std::string bundle = Format("map_{0}", isPaved ? mapId : 0);
    return Load(bundle, Format("{0}land_{1}_{2}", bundle, id, size));
}

SpritePtr SpriteMgr::GetFactorySpriteById(int mapId, int pictureId)
{
    return Load(Format(kFactory, mapId, pictureId));
}

void SpriteMgr::UnloadFactorySpriteById(int mapId, int pictureId)
{
    Unload(Format(kFactory, mapId, pictureId));
}

SpritePtr SpriteMgr::GetStationSpriteById(int mapId, int id)
{
    return Load(Format(kStation, mapId, id));
}

void SpriteMgr::UnloadStationSpriteById(int mapId, int id)
{
    Unload(Format(kStation, mapId, id));
}

SpritePtr SpriteMgr::GetMiracleSpriteById(int mapId, int pictureId)
{
    return Load(Format(kStatue, mapId, pictureId));
}

void SpriteMgr::UnloadMiracleSpriteById(int mapId, int pictureId)
{
    Unload(Format(kStatue, mapId, pictureId));
}

SpritePtr SpriteMgr::GetShopPanelLandSpriteByMap(int mapId)
{
    return Load(Format(kShopLand, mapId));
}

void SpriteMgr::UnloadShopPanelLandSpriteByMap(int mapId)
{
    Unload(Format(kShopLand, mapId));
}

SpritePtr SpriteMgr::GetStationPanelLandSpriteByMap(int mapId)
{
    return Load(Format(kStationLand, mapId));
}

void SpriteMgr::UnloadStationPanelLandSpriteByMap(int mapId)
{
    Unload(Format(kStationLand, mapId));
}

SpritePtr SpriteMgr::GetShopPanelShopSpriteById(int shopId, int level)
{
    return Load(ShopStamp(shopId, level));
}

void SpriteMgr::UnloadShopPanelShopSpriteById(int shopId, int level)
{
    Unload(ShopStamp(shopId, level));
}

SpritePtr SpriteMgr::GetNpcSpriteShopId(int shopId)
{
    const List<int>& looks = ShopLevelUp_Data::GetShopLevelUp_DataByID(shopId)->image;
    // Prosperity beyond the list keeps the last look: with three looks, prosperity 5 uses index 2.
    // The list must have at least one entry, or the index would be -1. To close this bundle
    // through UnloadShopPanelShopSpriteById, pass the look as the level, not the prosperity.
    return Load(ShopStamp(shopId, looks[std::min(Player().Prosperity.Get(), looks.Count() - 1)]));
}

SpritePtr SpriteMgr::GetGoodsIconSpriteById(int shopId, int goodsId)
{
    return Load(Format(kGoods, shopId, goodsId));
}

void SpriteMgr::UnloadGoodsIconSpriteById(int shopId, int goodsId)
{
    Unload(Format(kGoods, shopId, goodsId));
}

void SpriteMgr::GetGoodsIconSpriteById(int shopId, int goodsId, std::vector<Ref<Image>> images)
{
    // With nothing to show the icon on, the bundle is not opened at all.
    if (images.empty())
        return;
    const std::string name = Format(kGoods, shopId, goodsId);
    // The callback owns the list, because it runs after this function has returned. It runs only
    // on success, so after a failed load the images stay as they were.
    AssetMgr::Instance().LoadTextureAsync(name, name, [images = std::move(images)](const SpritePtr& sprite) {
        for (const Ref<Image>& image : images) {
            // An image may be gone by the time the icon arrives; the others still get theirs.
            if (!image)
                continue;
            image->SetActive(true);
            image->SetSprite(sprite);
        }
    });
}

void SpriteMgr::LoadGoodsAsset(int shopId)
{
    // Goods ids run from 0 to one below the count. The sprites are dropped here; what remains is
    // that their bundles are open, until UnloadGoodsAssetDelay closes the same range.
    for (int goodsId = 0; goodsId < GoodsCount(shopId); ++goodsId)
        GetGoodsIconSpriteById(shopId, goodsId);
}

Routine SpriteMgr::UnloadGoodsAssetDelay(int shopId)
{
    // The shop's id is held by value, so it outlives the wait. The goods are counted only
    // afterwards, and again on each turn of the loop.
    co_await Seconds(kGoodsUnloadSeconds);
    for (int goodsId = 0; goodsId < GoodsCount(shopId); ++goodsId)
        UnloadGoodsIconSpriteById(shopId, goodsId);
}

SpritePtr SpriteMgr::GetTechIconSprite(const std::string& id)
{
    return Load(ABName::techicons, id);
}

void SpriteMgr::UnloadTechIconSprite()
{
    Unload(ABName::techicons);
}

SpritePtr SpriteMgr::GetTechIconMaxSprite(const std::string& id)
{
    return Load(ABName::techiconmax, id);
}

void SpriteMgr::UnloadTechIconMaxSprite()
{
    Unload(ABName::techiconmax);
}

SpritePtr SpriteMgr::GetIAPStoreRewardSprite(int type, int index)
{
    // Index 3 gives "gold_3" for type 0 and "diamond_3" for any other type.
    return Load(ABName::iapstoreicon, Format(type == 0 ? "gold_{0}" : "diamond_{0}", index));
}

void SpriteMgr::UnloadIAPStoreRewardSprite()
{
    Unload(ABName::iapstoreicon);
}

SpritePtr SpriteMgr::GetMoneySprite(int type)
{
    return Load(ABName::money, Format("money_{0}", type));
}

void SpriteMgr::UnloadMoneySprite()
{
    Unload(ABName::money);
}

SpritePtr SpriteMgr::GetComicSpriteByName(const std::string& name)
{
    return Load(name);
}

void SpriteMgr::UnloadComicSpriteByName(const std::string& name)
{
    Unload(name);
}

SpritePtr SpriteMgr::GetManagerSpriteById(int managerId, bool /*locked*/)
{
    return GetMinMgrSpritesId(managerId);
}

SpritePtr SpriteMgr::GetMinMgrSpritesId(int managerId)
{
    // For a manager whose ImgId is 7, the small portrait is "body7" in headmin, and the large one
    // "manager7" in headmax.
    return Load(ABName::headmin, Format("body{0}", PictureIdOf(managerId)));
}

void SpriteMgr::ManagerIconUnloadAsset()
{
    Unload(ABName::headmin);
}

SpritePtr SpriteMgr::GetMaxMgrSpritesId(int managerId)
{
    return Load(ABName::headmax, Format("manager{0}", PictureIdOf(managerId)));
}

void SpriteMgr::ManagerMaxIconUnloadAsset()
{
    Unload(ABName::headmax);
}

void SpriteMgr::NPCSpUnloadAsset(int id)
{
    // kNoId means there is nothing to close. Any other id goes straight into the bundle's name,
    // without the lookup in PictureIdOf, so it must be the number the bundle carries.
    if (id != kNoId)
        Unload(Format("manager{0}", id));
}

SpritePtr SpriteMgr::GetCustomersId(int customerId)
{
    // GetRandomCus takes one town's worth off again: customer 4 in town 2 becomes 24 here and ends
    // as picture "14".
    return GetRandomCus(customerId + kCustomersPerTown * GetCurrentMapId());
}

SpritePtr SpriteMgr::GetRandomCus(int customerId)
{
    // The ids expected here are ten above the picture's number, so 10 loads picture "0".
    return Load(ABName::customers, ToText(customerId - kCustomersPerTown));
}

void SpriteMgr::UnloadCustomersSprite()
{
    Unload(ABName::customers);
}

SpritePtr SpriteMgr::GetNpcAnimalSpritesId(int id)
{
    return Load(kNpcAnimals, ToText(id));
}

void SpriteMgr::NpcAnimalIconUnloadAsset()
{
    Unload(kNpcAnimals);
}

SpritePtr SpriteMgr::GetbossdaySpriteId(int id)
{
    return Load(ABName::bossday, Format("bossday{0}", id));
}

SpritePtr SpriteMgr::GetBossSpriteId(int id)
{
    return Load(ABName::bossmeun, Format("bossmeun{0}", id));
}

SpritePtr SpriteMgr::GetBossdialogueSpriteId(int id)
{
    return Load(ABName::bossdialogue, Format("bossdialogue{0}", id));
}

SpritePtr SpriteMgr::GetNormaldialogueSpriteId(int id)
{
    // Unlike the boss pictures above, this name has an underscore before its number:
    // "normaldialog_2" beside "bossdialogue2".
    return Load(ABName::normaldialog, Format("normaldialog_{0}", id));
}

} // namespace Pelcro
