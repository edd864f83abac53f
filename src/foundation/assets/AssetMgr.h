#pragma once

#include "engine/assets/TemplateAsset.h"
#include "foundation/Singleton.h"
#include "foundation/assets/AssetBundleCache.h"
#include "foundation/assets/IAssetLoader.h"

namespace Pelcro {

enum class AssetLoadMode { EditorMode, AssetBundleMode };

// The bundles that stay open for the whole run.
struct ShareAssetABName {
    static constexpr std::string_view fonts = "fonts";
    static constexpr std::string_view materials = "materials";
    static constexpr std::string_view shaders = "shaders";
    static constexpr std::string_view sharetextures = "sharetextures";
};

// The one gate to the bundles: it keeps the open ones, closes the idle ones, and hands loads to its loader.
class AssetMgr : public Singleton<AssetMgr>, public IAssetLoader {
public:
    using CachePtr = std::shared_ptr<AssetBundleCache>;

    // Comes before any load. In the editor mode there is no loader, and a load throws.
    void Init(AssetLoadMode loadMode);
    static AssetLoadMode LoadMode();

    // LoadAsset<Template>, LoadAsset<TextAsset> and so on.
    template <class T>
    std::shared_ptr<T> LoadAsset(const BundleName& abName, const std::string& assetName)
    {
        return AssetKind::Cast<T>(LoadAsset(abName, assetName, AssetKind::Of<T>()));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets(const BundleName& abName, bool dontUnLoad)
    {
        return AssetKind::Cast<T>(LoadAllAssets(abName, dontUnLoad, AssetKind::Of<T>()));
    }
    template <class T, class Callback>
    void LoadAssetAsync(const BundleName& abName, const std::string& assetName, Callback callBackAction)
    {
        LoadAssetAsync(abName, assetName, AssetKind::Of<T>(),
                       [callBackAction](const AnyAsset& asset) { callBackAction(AssetKind::Cast<T>(asset)); });
    }

    // See IAssetLoader.
    Ref<SceneObject> LoadGameobjFromPool(const BundleName& abName, const std::string& assetName,
                                         PoolPolicy poolPolicy) override;
    SpritePtr LoadTexture(const BundleName& abName, const std::string& textureName) override;
    OrderedMap<std::string, SpritePtr> LoadAllTexture(const BundleName& abName) override;
    void LoadTextureAsync(const BundleName& abName, const std::string& textureName,
                          SpriteCallback callBackAction) override;
    void LoadAllTextureAsync(const BundleName& abName, SpritesCallback callBackAction) override;
    void LoadAssetAsync(const BundleName& abName, const std::string& assetName, const AssetKind& kind,
                        AssetCallback callBackAction) override;
    void UnloadAsset(const BundleName& abName) override;
    AnyAsset LoadAsset(const BundleName& abName, const std::string& assetName, const AssetKind& kind) override;
    std::vector<AnyAsset> LoadAllAssets(const BundleName& abName, bool dontUnLoad, const AssetKind& kind) override;

    // The cache. Whoever opens a bundle first decides whether it is kept. Both give null for no bundle.
    CachePtr GetAssetBundCache(const std::string& abName, bool unloadLoadedAssets);
    CachePtr RemoveAssetBundCache(const std::string& abName);
    bool IsOpen(const std::string& abName) const { return assetBundleCachesDic.Contains(abName); }

    // The loader's asynchronous work. The callback always runs, with nothing if the load failed.
    Routine LoadOnesAssetBundCacheAsync(std::string abName, std::string assetName, AssetKind kind,
                                        AssetCallback loadedCallback);
    Routine LoadAllAssetBundCacheAsync(std::string abName, SpritesCallback loadedCallback);

private:
    void OnCreate() override;
    Routine CheckUnloadAsset();
    Routine OpenAsync(std::string abName, std::shared_ptr<Bundle>* opened);
    CachePtr Open(const std::string& abName, bool keep);
    IAssetLoader& Loader() const;

    std::unique_ptr<IAssetLoader> assetLoader;
    OrderedMap<std::string, CachePtr> assetBundleCachesDic;
    std::shared_ptr<Bundle> m_SharedTextures;
};

} // namespace Pelcro
