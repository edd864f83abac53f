#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/Prelude.h"

#include <map>

namespace engine {
class Image;
class SceneObject;
} // namespace engine

namespace Pelcro {

struct SpriteGroup {
    std::vector<SpritePtr> m_Sprites;
};

// The catalogue that turns a kind of picture and its ids into a sprite, or null if there is none. Whoever shows a
// picture calls the matching unload when it leaves the screen.
class SpriteMgr {
public:
    // A walker's frames, by the number of their direction.
    using DirectionFrames = std::map<std::string, SpritePtr>;

    // Towns.
    static SpritePtr GetMapPanelBannerSpriteById(int mapId);
    static void UnloadMapPanelBannerSpriteById(int mapId);
    static SpritePtr GetMapPanelItemSpriteById(int mapId);
    static void UnloadMapPanelItemSprite();
    static SpritePtr GetMapViewIconById(int mapId, int level);
    static void UnloadMapViewIconById(int mapId, int level);
    static SpritePtr GetRoadSpriteById(int mapId, int rank);
    static void UnloadRoadSpriteById(int mapId, int rank);
    static void GetEnvironmentSpriteById(int mapId);
    static void UnloadEnvironmentSpriteById(int mapId);
    static void UnloadMapSpriteById(int mapId);

    // Buildings. A shop stamp that does not exist falls back to stamp 0.
    static SpritePtr GetBuildingLevelSpriteById(int id, int level);
    static void UnloadBuildingLevelSpriteById(int id, int level);
    // A plot's paving by prosperity, or for id -1 the cover of a building site. The last town has no paving.
    static SpritePtr GetLandSpriteById(int mapId, int id, int size);
    static SpritePtr GetFactorySpriteById(int mapId, int pictureId);
    static void UnloadFactorySpriteById(int mapId, int pictureId);
    static SpritePtr GetStationSpriteById(int mapId, int id);
    static void UnloadStationSpriteById(int mapId, int id);
    static SpritePtr GetMiracleSpriteById(int mapId, int pictureId);
    static void UnloadMiracleSpriteById(int mapId, int pictureId);
    static SpritePtr GetShopPanelLandSpriteByMap(int mapId);
    static void UnloadShopPanelLandSpriteByMap(int mapId);
    static SpritePtr GetStationPanelLandSpriteByMap(int mapId);
    static void UnloadStationPanelLandSpriteByMap(int mapId);
    static SpritePtr GetShopPanelShopSpriteById(int shopId, int level);
    static void UnloadShopPanelShopSpriteById(int shopId, int level);
    static SpritePtr GetNpcSpriteShopId(int shopId);

    // Goods. The form with images loads asynchronously, and then shows each of them with the icon.
    static SpritePtr GetGoodsIconSpriteById(int shopId, int goodsId);
    static void GetGoodsIconSpriteById(int shopId, int goodsId, std::vector<Ref<Image>> images);
    static void UnloadGoodsIconSpriteById(int shopId, int goodsId);
    static void LoadGoodsAsset(int shopId);
    static Routine UnloadGoodsAssetDelay(int shopId);

    // Icons and comics.
    static SpritePtr GetTechIconSprite(const std::string& id);
    static void UnloadTechIconSprite();
    static SpritePtr GetTechIconMaxSprite(const std::string& id);
    static void UnloadTechIconMaxSprite();
    // Type 0 is gold, any other diamonds.
    static SpritePtr GetIAPStoreRewardSprite(int type, int index);
    static void UnloadIAPStoreRewardSprite();
    static SpritePtr GetMoneySprite(int type);
    static void UnloadMoneySprite();
    static SpritePtr GetComicSpriteByName(const std::string& name);
    static void UnloadComicSpriteByName(const std::string& name);

    // Managers. NPCSpUnloadAsset closes the bundle of a manager's skeleton.
    static SpritePtr GetMinMgrSpritesId(int managerId);
    static SpritePtr GetManagerSpriteById(int managerId, bool locked = false);
    static void ManagerIconUnloadAsset();
    static SpritePtr GetMaxMgrSpritesId(int managerId);
    static void ManagerMaxIconUnloadAsset();
    static void NPCSpUnloadAsset(int id);

    // Portraits of customers, bosses and speakers.
    static SpritePtr GetCustomersId(int customerId);
    static SpritePtr GetRandomCus(int customerId);
    static void UnloadCustomersSprite();
    static SpritePtr GetNpcAnimalSpritesId(int id);
    static void NpcAnimalIconUnloadAsset();
    static SpritePtr GetbossdaySpriteId(int id);
    static SpritePtr GetBossSpriteId(int id);
    static SpritePtr GetBossdialogueSpriteId(int id);
    static SpritePtr GetNormaldialogueSpriteId(int id);

    // The current town's walking frames. The type is the walker's: 0 and 1 customers, 2 the boss, 3 the supply car.
    static void CustomerSpritesInit(int mapId);
    static void UnloadCustomerSprite(int mapId);
    static int CustomerKindCount();
    static SpritePtr GetCustomerSpritesById(int id, int direction, int customerType);
    static const DirectionFrames* GetCustomerSpriteListById(int id);
    static const DirectionFrames* GetBossSpriteListById(int id);
};

} // namespace Pelcro
