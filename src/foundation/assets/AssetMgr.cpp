/*
 * Keeps the open bundles by name, closes those left idle, and forwards loads to the loader made by
 * Init. A load goes from here to the loader, which comes back to GetAssetBundCache for the bundle,
 * so all its bundles pass through Open and have their idle clocks restarted there. Asynchronous
 * loads run as routines here, spread over frames, and report to the loader at the end. Init has to
 * come first, since without a loader the loads throw.
 */
#include "foundation/assets/AssetMgr.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "foundation/assets/AssetBundleLoader.h"
#include "foundation/assets/FilePaths.h"

namespace Pelcro {
namespace {

// Idle bundles are only looked for this often, so with the cache's limit of 10 seconds one closes
// roughly 10 to 15 seconds after its last use.
constexpr float kSweepSeconds = 5;

// Shared by the whole program rather than held by the manager, which lets LoadMode be static.
// Before Init it already reads as bundle mode, so it does not tell whether a loader exists.
AssetLoadMode currentLoadMode = AssetLoadMode::AssetBundleMode;

} // namespace

void AssetMgr::OnCreate()
{
    // Started here and not in Init, so the sweep does not depend on the load mode. With no bundle
    // open it just finds nothing to do.
    Start(CheckUnloadAsset());
}

void AssetMgr::Init(AssetLoadMode loadMode)
{
    currentLoadMode = loadMode;
    if (loadMode != AssetLoadMode::AssetBundleMode)
        return;
    // Has to come before the shared loads below, as LoadAllAssets goes through the loader.
    assetLoader = std::make_unique<AssetBundleLoader>(*this);

    // No bundle depends on another, so all that the manifest tells is whether the content was built.
    const std::string platform = FilePath_PlatformPath::GetRunTimePlatformName();
    // Opened past the cache and held only until Init returns. A missing manifest is noted, but the
    // set-up carries on.
    const std::shared_ptr<Bundle> manifestAssetbundle = Assets::OpenBundle(platform);
    if (!manifestAssetbundle || !manifestAssetbundle->Load<TextAsset>("AssetBundleManifest"))
        Assets::NoteMissing(platform);

    // The result is dropped on purpose: the call is there to load the fonts and to open their
    // bundle as kept, before anything else can open it as one that may be closed.
    LoadAllAssets<FontAsset>(ShareAssetABName::fonts, true);
    // Only opens the bundle and keeps it, without loading what is in it.
    GetAssetBundCache(std::string(ShareAssetABName::materials), true);
    LoadAllAssets<ShaderAsset>(ShareAssetABName::shaders, true);
    // Held by the manager directly and not by the cache, so neither the sweep nor UnloadAsset can
    // release this reference. It is null if the bundle cannot be opened.
    m_SharedTextures = Assets::OpenBundle(ShareAssetABName::sharetextures);
}

AssetLoadMode AssetMgr::LoadMode()
{
    return currentLoadMode;
}

IAssetLoader& AssetMgr::Loader() const
{
    // Null before Init, and also after an Init in EditorMode, which returns before making one.
    if (!assetLoader)
        throw std::logic_error("AssetMgr has not been initialised for bundles");
    return *assetLoader;
}

// This and the other overrides add nothing of their own. They go through Loader(), so each of them
// throws if there is no loader.
Ref<SceneObject> AssetMgr::LoadGameobjFromPool(const BundleName& abName, const std::string& assetName,
                                               PoolPolicy poolPolicy)
{
    return Loader().LoadGameobjFromPool(abName, assetName, poolPolicy);
}

SpritePtr AssetMgr::LoadTexture(const BundleName& abName, const std::string& textureName)
{
    return Loader().LoadTexture(abName, textureName);
}

OrderedMap<std::string, SpritePtr> AssetMgr::LoadAllTexture(const BundleName& abName)
{
    return Loader().LoadAllTexture(abName);
}

void AssetMgr::LoadTextureAsync(const BundleName& abName, const std::string& textureName, SpriteCallback callBackAction)
{
    Loader().LoadTextureAsync(abName, textureName, std::move(callBackAction));
}

void AssetMgr::LoadAllTextureAsync(const BundleName& abName, SpritesCallback callBackAction)
{
    Loader().LoadAllTextureAsync(abName, std::move(callBackAction));
}

void AssetMgr::LoadAssetAsync(const BundleName& abName, const std::string& assetName, const AssetKind& kind,
                              AssetCallback callBackAction)
{
    Loader().LoadAssetAsync(abName, assetName, kind, std::move(callBackAction));
}

void AssetMgr::UnloadAsset(const BundleName& abName)
{
    Loader().UnloadAsset(abName);
}

AssetMgr::AnyAsset AssetMgr::LoadAsset(const BundleName& abName, const std::string& assetName, const AssetKind& kind)
{
    return Loader().LoadAsset(abName, assetName, kind);
}

std::vector<AssetMgr::AnyAsset> AssetMgr::LoadAllAssets(const BundleName& abName, bool dontUnLoad,
                                                        const AssetKind& kind)
{
    return Loader().LoadAllAssets(abName, dontUnLoad, kind);
}

// Despite its name, a true flag keeps the bundle open, and it counts only when this call opens it.
// Init opens the fonts with true, so a later LoadAsset on them, which passes false, still leaves
// them kept.
AssetMgr::CachePtr AssetMgr::GetAssetBundCache(const std::string& abName, bool unloadLoadedAssets)
{
    CachePtr cache = Open(abName, unloadLoadedAssets);
    if (!cache)
        Log::Error("加载 " + abName + " 出错！");
    return cache;
}

AssetMgr::CachePtr AssetMgr::RemoveAssetBundCache(const std::string& abName)
{
    // The entry is handed back still open, and closing it is up to the caller. The check comes
    // first so that an unknown name gives null instead of a lookup of an absent key.
    CachePtr cache = IsOpen(abName) ? assetBundleCachesDic.At(abName) : nullptr;
    assetBundleCachesDic.Remove(abName);
    return cache;
}

AssetMgr::CachePtr AssetMgr::Open(const std::string& abName, bool keep)
{
    // A hit restarts the idle clock but leaves the keep flag as the first opener set it.
    if (const CachePtr* cache = assetBundleCachesDic.Find(abName)) {
        (*cache)->ResetUnloadTime();
        return *cache;
    }
    if (std::shared_ptr<Bundle> bundle = Assets::OpenBundle(abName))
        return assetBundleCachesDic.Add(abName, std::make_shared<AssetBundleCache>(std::move(bundle), keep));
    // A failure leaves nothing in the cache, so the next request for the name tries to open it
    // again.
    Assets::NoteMissing(abName);
    return nullptr;
}

// Runs without end, waiting before each pass. The loop takes entries out of the cache as it goes,
// so it must walk a list of names that such removals do not change.
Routine AssetMgr::CheckUnloadAsset()
{
    for (;;) {
        co_await Seconds(kSweepSeconds);
        for (const std::string& abName : assetBundleCachesDic.Keys())
            if (assetBundleCachesDic.At(abName)->IsCanUnload())
                RemoveAssetBundCache(abName)->Unload();
    }
}

// Opens a bundle for the routines below and hands it out through the pointer, which stays null on
// failure. That pointer leads into the calling routine's own frame, which stays alive while it
// waits for this one. The name is taken by value because a reference could dangle across the
// waits.
Routine AssetMgr::OpenAsync(std::string abName, std::shared_ptr<Bundle>* opened)
{
    // The wait puts the opening of a new bundle into a later frame than the request. An already
    // open bundle skips it.
    if (!IsOpen(abName))
        co_await NextFrame();
    // Looks in the cache again, so if someone else opened the bundle during the wait, that one is
    // shared. A bundle first opened this way is kept, even for plain assets.
    const CachePtr cache = Open(abName, true);
    if (!cache) {
        Log::Error("加载" + abName + "出错!!");
        co_return;
    }
    *opened = cache->Bundle;
    // Puts the load itself into yet another frame. With this wait and the one above, the callback
    // does not run within the call that asked for the load: an open bundle takes one wait and a
    // new one takes two. The shared pointer set above keeps the bundle alive even if it is removed
    // from the cache meanwhile.
    co_await NextFrame();
}

// The arguments are copies held by the routine, since it outlasts the call that started it.
Routine AssetMgr::LoadOnesAssetBundCacheAsync(std::string abName, std::string assetName, AssetKind kind,
                                              AssetCallback loadedCallback)
{
    std::shared_ptr<Bundle> bundle;
    co_await OpenAsync(abName, &bundle);
    AnyAsset asset;
    if (bundle)
        Log::Catching(abName, [&] { asset = bundle->Load(assetName, kind); });
    // Called with null as well. If it were skipped, the loader's pending entry would stay, and
    // later requests for the same key would be ignored.
    loadedCallback(asset);
}

Routine AssetMgr::LoadAllAssetBundCacheAsync(std::string abName, SpritesCallback loadedCallback)
{
    std::shared_ptr<Bundle> bundle;
    co_await OpenAsync(abName, &bundle);
    std::vector<SpritePtr> sprites;
    if (bundle)
        Log::Catching(abName, [&] { sprites = AssetKind::Cast<Sprite>(bundle->LoadAll(AssetKind::Of<Sprite>())); });
    // The list stays empty if the bundle did not open or the load gave nothing, which the loader
    // takes as failure.
    loadedCallback(sprites);
}

} // namespace Pelcro
