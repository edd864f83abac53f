#pragma once

#include "engine/assets/Bundle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "foundation/Prelude.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace Pelcro {

enum class ABName;
enum class PoolPolicy;

// A parameter that takes a bundle's name as text or from the catalogue.
struct BundleName : std::string {
    BundleName(std::string name) : std::string(std::move(name)) {}
    BundleName(std::string_view name) : std::string(name) {}
    BundleName(const char* name) : std::string(name) {}
    BundleName(ABName name);
};

// Gives out the assets of bundles. What cannot be loaded comes back null or empty.
class IAssetLoader {
public:
    using AnyAsset = std::shared_ptr<const void>;
    using SpriteCallback = std::function<void(const SpritePtr&)>;
    using SpritesCallback = std::function<void(const std::vector<SpritePtr>&)>;
    using AssetCallback = std::function<void(const AnyAsset&)>;

    virtual ~IAssetLoader() = default;

    // Spawns a template from the scene's pool, which first learns it if need be.
    virtual Ref<SceneObject> LoadGameobjFromPool(const BundleName& abName, const std::string& assetName,
                                                 PoolPolicy poolPolicy) = 0;

    // Pictures. Their bundle stays open until it is unloaded.
    virtual SpritePtr LoadTexture(const BundleName& abName, const std::string& textureName) = 0;
    virtual OrderedMap<std::string, SpritePtr> LoadAllTexture(const BundleName& abName) = 0;

    // The callback runs a frame later, or two if the bundle was closed, and only on success. A request for what is
    // already on its way is dropped. The bundle stays open.
    virtual void LoadTextureAsync(const BundleName& abName, const std::string& textureName,
                                  SpriteCallback callBackAction) = 0;
    virtual void LoadAllTextureAsync(const BundleName& abName, SpritesCallback callBackAction) = 0;
    virtual void LoadAssetAsync(const BundleName& abName, const std::string& assetName, const AssetKind& kind,
                                AssetCallback callBackAction) = 0;

    // Closes a bundle. Whatever is still on screen stays valid.
    virtual void UnloadAsset(const BundleName& abName) = 0;

    // Assets of any type. Their bundle closes once it is idle, unless `dontUnLoad` says otherwise.
    virtual AnyAsset LoadAsset(const BundleName& abName, const std::string& assetName, const AssetKind& kind) = 0;
    virtual std::vector<AnyAsset> LoadAllAssets(const BundleName& abName, bool dontUnLoad, const AssetKind& kind) = 0;
};

} // namespace Pelcro
