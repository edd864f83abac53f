/*
 * Holds one open bundle with the time of its last use and decides when it has been idle long
 * enough to close. The owner must call ResetUnloadTime on each use and ask IsCanUnload before an
 * automatic Unload, because neither closing call checks the idle time itself.
 */
#include "foundation/assets/AssetBundleCache.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Pelcro {

AssetBundleCache::AssetBundleCache(std::shared_ptr<engine::Bundle> bundle, bool keep)
    : Bundle(std::move(bundle)), unloadLoadedAsset(keep)
{
    // Starts the idle clock at opening. With the field's initial 0, a bundle opened late in the
    // run would look idle at once.
    ResetUnloadTime();
}

bool AssetBundleCache::IsCanUnload() const
{
    // A kept bundle never qualifies. Otherwise, one last used at second 100 qualifies once the
    // time is past 110 plus the tolerance.
    return !unloadLoadedAsset && World::Time() - m_unloadTime > releaseTimer + World::kTimeTolerance;
}

void AssetBundleCache::ResetUnloadTime()
{
    m_unloadTime = World::Time();
}

void AssetBundleCache::Unload()
{
    Close("自动释放缓存：");
}

void AssetBundleCache::ForceUnload()
{
    Close("手动释放：");
}

void AssetBundleCache::Close(std::string_view reason)
{
    // The name has to be read before the reset below. A second close finds null and logs nothing.
    if (Bundle)
        Log::Info(std::string(reason) + Bundle->Name() + "！");
    // Drops only this reference. A routine that still shares the bundle keeps it alive until it is
    // done.
    Bundle.reset();
}

} // namespace Pelcro
