/*
 * Holds the walking frames of customers, bosses and the supply car in three static maps, from
 * walker id to direction to sprite. CustomerSpritesInit fills them from whole bundles and must run
 * before the lookups, which give null for whatever they don't find. The next init replaces the
 * maps, so a pointer from one of the list getters must not be kept beyond it.
 */
#include "foundation/assets/SpriteMgr.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "foundation/assets/ABName.h"
#include "foundation/assets/AssetMgr.h"

namespace Pelcro {
namespace {

using WalkerFrames = std::map<std::string, SpriteMgr::DirectionFrames>;

// The order gives the numbers that callers pass as customerType, so a new type belongs at the end.
enum WalkerType { kCustomer, kTutorialCustomer, kBoss, kSupplyCar };

constexpr std::string_view kCustomerBundle = "customer_{0}";
constexpr int kDirections = 4;
constexpr int m_SupplyCarViewId = 0;

WalkerFrames m_CustomerSprites;
WalkerFrames m_BossSprites;
WalkerFrames m_SupplyCarSprites;

// The frames are named "id_direction"; of two with the same id and direction, the first counts.
WalkerFrames LoadFrames(const BundleName& bundle)
{
    WalkerFrames frames;
    // "3_1" is stored under id "3" and direction "1". A name without an underscore is skipped, and
    // parts after the second are ignored.
    for (const auto& [name, sprite] : AssetMgr::Instance().LoadAllTexture(bundle))
        if (const List<std::string> parts = Split(name, '_'); parts.size() >= 2)
            frames[parts[0]].emplace(parts[1], sprite);
    return frames;
}

template <class Value>
const Value* Find(const std::map<std::string, Value>& map, int number)
{
    // Keys are compared as text, so number 3 finds "3" but not "03".
    const auto found = map.find(std::to_string(number));
    return found == map.end() ? nullptr : &found->second;
}

const SpriteMgr::DirectionFrames* FramesOf(int id, int customerType)
{
    switch (customerType) {
    case kCustomer:
    case kTutorialCustomer: return Find(m_CustomerSprites, id);
    case kBoss: return Find(m_BossSprites, id);
    // The caller's id is ignored here: every supply car uses the frames of id 0.
    case kSupplyCar: return Find(m_SupplyCarSprites, m_SupplyCarViewId);
    default: return nullptr;
    }
}

} // namespace

void SpriteMgr::CustomerSpritesInit(int mapId)
{
    m_CustomerSprites = LoadFrames(Format(kCustomerBundle, mapId));
    // Every town has the first one's bosses and car.
    m_BossSprites = LoadFrames(ABName::boss_0);
    m_SupplyCarSprites = LoadFrames(ABName::supplycar_0);
}

void SpriteMgr::UnloadCustomerSprite(int mapId)
{
    // Only the customers' bundle is closed. The maps keep their entries until the next init.
    AssetMgr::Instance().UnloadAsset(Format(kCustomerBundle, mapId));
}

int SpriteMgr::CustomerKindCount()
{
    // Counts distinct ids, not frames: "0_0", "0_1" and "1_0" make two kinds.
    return static_cast<int>(m_CustomerSprites.size());
}

SpritePtr SpriteMgr::GetCustomerSpritesById(int id, int direction, int customerType)
{
    const DirectionFrames* frames = FramesOf(id, customerType);
    // A direction outside 0 to 3 gives null, even if the bundle had a frame for it.
    const SpritePtr* frame = frames && direction >= 0 && direction < kDirections ? Find(*frames, direction) : nullptr;
    return frame ? *frame : nullptr;
}

const SpriteMgr::DirectionFrames* SpriteMgr::GetCustomerSpriteListById(int id)
{
    return Find(m_CustomerSprites, id);
}

const SpriteMgr::DirectionFrames* SpriteMgr::GetBossSpriteListById(int id)
{
    return Find(m_BossSprites, id);
}

} // namespace Pelcro
