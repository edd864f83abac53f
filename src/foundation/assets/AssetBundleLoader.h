/*
 * Declares the loader that stands behind the asset manager in bundle mode. The two call each
 * other: the manager forwards the public loads here, and the loader goes back to the manager for
 * open bundles and for running its routines. Its only state of its own is the callbacks of
 * asynchronous loads that have not finished yet.
 */
#pragma once

#include "foundation/assets/IAssetLoader.h"

#include <map>

namespace Pelcro {

// A forward declaration is enough, as only a reference is held here.
class AssetMgr;

// Loads from the bundles in the asset manager's cache, and remembers who waits for what.
class AssetBundleLoader : public IAssetLoader {
public:
    // The manager owns the loader and passes itself in, so the reference stays valid for as long
    // as the loader exists.
    explicit AssetBundleLoader(AssetMgr& manager) : m_Manager(manager) {}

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

private:
    // Null if the bundle cannot be opened, so callers test the result before loading from it.
    std::shared_ptr<Bundle> GetAssetBundle(const std::string& abName, bool dontUnLoad);

    // These three end the asynchronous loads. The manager's routine calls them on failure too,
    // with a null or empty result, so that the pending entry is always cleared.
    void OnLoadedOneTextureCallback(const std::string& abName, const std::string& textureName, const AnyAsset& texture);
    void OnLoadedAllTextureCallback(const std::string& abName, const std::vector<SpritePtr>& sprites);
    void OnLoadedOneAssetCallback(const std::string& abName, const std::string& assetName, const AnyAsset& asset);

    AssetMgr& m_Manager;
    // Pending callbacks, one map for each kind of request. Being separate, they let the same names
    // wait as a texture and as a plain asset at once without blocking each other. An entry lives
    // from the request until Complete takes it out.
    std::map<std::string, SpriteCallback> loadOneTextureActions;
    std::map<std::string, SpritesCallback> loadAllTextureActions;
    std::map<std::string, AssetCallback> loadAssetsActions;
};

} // namespace Pelcro
