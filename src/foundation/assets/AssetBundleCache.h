#pragma once

#include "engine/assets/Bundle.h"
#include "foundation/Prelude.h"

namespace Pelcro {

// One open bundle, and when it was last used.
class AssetBundleCache {
public:
    AssetBundleCache(std::shared_ptr<engine::Bundle> bundle, bool keep);

    bool IsCanUnload() const;
    void ResetUnloadTime();

    // Closing by itself, and on request.
    void Unload();
    void ForceUnload();

    // Null once it is closed.
    std::shared_ptr<engine::Bundle> Bundle;

private:
    static constexpr float releaseTimer = 10;

    void Close(std::string_view reason);

    double m_unloadTime = 0;
    // Despite the name, true keeps the bundle open until it is unloaded by name.
    bool unloadLoadedAsset;
};

} // namespace Pelcro
