/*
 * Serves loads from bundles that it asks the asset manager for, and holds no bundle itself. An
 * immediate load returns the asset, or an empty result on failure. An asynchronous load files the
 * caller's callback under a key made from the names and starts a manager routine, which ends in
 * one of the OnLoaded methods. These hand the outcome to Complete, which takes the callback out
 * again and runs it only if something was loaded. The key used for filing and the one used for
 * completing must therefore be built the same way.
 */
#include "foundation/assets/AssetBundleLoader.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "foundation/assets/AssetMgr.h"
#include "foundation/assets/PoolMgr.h"

namespace Pelcro {
namespace {

// Ends a pending request. Its key is free again whatever the outcome, even if the callback throws.
template <class Callback, class Result>
void Complete(std::map<std::string, Callback>& pending, const std::string& abName, const std::string& assetName,
              const Result& result)
{
    // Taking the entry out before the callback runs also lets that callback ask for the same asset
    // again: the new request finds the key free and is filed as a fresh one.
    const auto request = pending.extract(abName + assetName);
    if (!request)
        return;
    // A default result, meaning a null pointer or an empty list, counts as failure, and the
    // caller's callback is not run. A bundle that opens but holds no sprites thus ends the same
    // way as one that is missing.
    if (result == Result()) {
        Log::Error("加载" + abName + "出错，不进入回调！");
        Assets::NoteMissing(abName, assetName);
    } else if (request.mapped()) {
        request.mapped()(result);
    }
}

} // namespace

// Asking for the bundle also restarts its idle clock in the cache. The flag has an effect only if
// this call is the one that opens the bundle.
std::shared_ptr<Bundle> AssetBundleLoader::GetAssetBundle(const std::string& abName, bool dontUnLoad)
{
    const AssetMgr::CachePtr cache = m_Manager.GetAssetBundCache(abName, dontUnLoad);
    return cache ? cache->Bundle : nullptr;
}

// Loads the template only when no pool of that name exists yet, then spawns from the pool. The
// lookup goes by asset name alone, so the bundle name and the policy matter only for the call that
// creates the pool. Without a spawn pool or a template the result is an empty reference.
Ref<SceneObject> AssetBundleLoader::LoadGameobjFromPool(const BundleName& abName, const std::string& assetName,
                                                        PoolPolicy poolPolicy)
{
    const Ref<SpawnPool> pool = PoolMgr::_SpawnPool();
    if (!pool)
        return {};
    if (!pool->GetPrefabPool(assetName)) {
        const TemplatePtr prefab = m_Manager.LoadAsset<Template>(abName, assetName);
        if (!prefab)
            return {};
        PoolMgr::CreatePool(prefab, poolPolicy);
    }
    return pool->Spawn(assetName);
}

SpritePtr AssetBundleLoader::LoadTexture(const BundleName& abName, const std::string& textureName)
{
    // Pictures open their bundle as kept, so the idle sweep leaves it alone until UnloadAsset is
    // called for it.
    const std::shared_ptr<Bundle> bundle = GetAssetBundle(abName, true);
    SpritePtr sprite = bundle ? bundle->Load<Sprite>(textureName) : nullptr;
    // A bundle that fails to open has already been noted by AssetMgr::Open, so only a sprite
    // missing from an open bundle is noted here.
    if (bundle && !sprite)
        Assets::NoteMissing(abName, textureName);
    return sprite;
}

// Indexes the sprites by their own names. If the bundle cannot be opened, the list is empty and so
// is the map.
OrderedMap<std::string, SpritePtr> AssetBundleLoader::LoadAllTexture(const BundleName& abName)
{
    OrderedMap<std::string, SpritePtr> sprites;
    for (const SpritePtr& sprite : AssetKind::Cast<Sprite>(LoadAllAssets(abName, true, AssetKind::Of<Sprite>())))
        sprites.Set(sprite->Name(), sprite);
    return sprites;
}

IAssetLoader::AnyAsset AssetBundleLoader::LoadAsset(const BundleName& abName, const std::string& assetName,
                                                    const AssetKind& kind)
{
    // Unlike the picture loads, this does not ask for the bundle to be kept. If this call opens
    // it, the sweep may close it after it has been idle, and a later load opens it again.
    const std::shared_ptr<Bundle> bundle = GetAssetBundle(abName, false);
    AnyAsset asset = bundle ? bundle->Load(assetName, kind) : nullptr;
    if (bundle && !asset) {
        Log::Error("加载:" + abName + ":" + assetName + "错误！！");
        Assets::NoteMissing(abName, assetName);
    }
    return asset;
}

std::vector<IAssetLoader::AnyAsset> AssetBundleLoader::LoadAllAssets(const BundleName& abName, bool dontUnLoad,
                                                                     const AssetKind& kind)
{
    // The caller chooses whether the bundle is kept: AssetMgr::Init passes true for the fonts and
    // shaders, which have to stay open.
    if (const std::shared_ptr<Bundle> bundle = GetAssetBundle(abName, dontUnLoad))
        return bundle->LoadAll(kind);
    Log::Error("加载:" + abName + "错误！！");
    return {};
}

void AssetBundleLoader::UnloadAsset(const BundleName& abName)
{
    // Removed from the cache first and closed second, so the cache never hands out a closed entry.
    // This works on kept bundles too, and does nothing for a name that is not open.
    if (const AssetMgr::CachePtr cache = m_Manager.RemoveAssetBundCache(abName))
        cache->ForceUnload();
}

void AssetBundleLoader::LoadTextureAsync(const BundleName& abName, const std::string& textureName,
                                         SpriteCallback callBackAction)
{
    // The key is the two names joined, so bundle "money" with texture "coin" waits under
    // "moneycoin". While that request is pending, another for the same key is ignored along with
    // its callback.
    if (!loadOneTextureActions.emplace(abName + textureName, std::move(callBackAction)).second)
        return;
    // The names are copied into the bound call, since the caller's references may be gone when the
    // routine ends. The loader itself is bound as a plain pointer and must outlive the routine.
    auto loaded = std::bind_front(&AssetBundleLoader::OnLoadedOneTextureCallback, this, abName, textureName);
    m_Manager.Start(m_Manager.LoadOnesAssetBundCacheAsync(abName, textureName, AssetKind::Of<Sprite>(), loaded));
}

void AssetBundleLoader::LoadAllTextureAsync(const BundleName& abName, SpritesCallback callBackAction)
{
    // One request per bundle can wait here, so the bundle name alone is the key.
    if (!loadAllTextureActions.emplace(abName, std::move(callBackAction)).second)
        return;
    auto loaded = std::bind_front(&AssetBundleLoader::OnLoadedAllTextureCallback, this, abName);
    m_Manager.Start(m_Manager.LoadAllAssetBundCacheAsync(abName, loaded));
}

void AssetBundleLoader::LoadAssetAsync(const BundleName& abName, const std::string& assetName, const AssetKind& kind,
                                       AssetCallback callBackAction)
{
    // Files the request before the routine starts, because Complete drops a result for which it
    // finds no entry.
    if (!loadAssetsActions.emplace(abName + assetName, std::move(callBackAction)).second)
        return;
    auto loaded = std::bind_front(&AssetBundleLoader::OnLoadedOneAssetCallback, this, abName, assetName);
    m_Manager.Start(m_Manager.LoadOnesAssetBundCacheAsync(abName, assetName, kind, loaded));
}

void AssetBundleLoader::OnLoadedOneTextureCallback(const std::string& abName, const std::string& textureName,
                                                   const AnyAsset& texture)
{
    // The cast gives Complete a sprite pointer to test, so a null asset is treated as a failed
    // load.
    Complete(loadOneTextureActions, abName, textureName, AssetKind::Cast<Sprite>(texture));
}

void AssetBundleLoader::OnLoadedAllTextureCallback(const std::string& abName, const std::vector<SpritePtr>& sprites)
{
    // The empty asset name leaves the key as the bare bundle name, matching the one filed by
    // LoadAllTextureAsync.
    Complete(loadAllTextureActions, abName, "", sprites);
}

void AssetBundleLoader::OnLoadedOneAssetCallback(const std::string& abName, const std::string& assetName,
                                                 const AnyAsset& asset)
{
    Complete(loadAssetsActions, abName, assetName, asset);
}

} // namespace Pelcro
