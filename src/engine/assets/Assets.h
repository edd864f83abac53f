#pragma once

#include "engine/assets/Bundle.h"

// Finds assets for those who keep no bundle open themselves, and remembers the ones that were not there.
namespace engine::Assets {

// The folder of the bundle files, and the bundle of that name in it, whatever its case (null if it cannot be opened).
std::filesystem::path BundleFolder();
std::shared_ptr<Bundle> OpenBundle(std::string_view name);
bool HasBundle(std::string_view name);

// The asset that "bundle/name" refers to; a bare "name" is looked for in the bundle of the same name. An empty
// reference gives null, and so does a missing asset, which is noted.
std::shared_ptr<const void> Resolve(std::string_view reference, const AssetKind& kind);

template <class T>
std::shared_ptr<T> Resolve(std::string_view reference)
{
    return AssetKind::Cast<T>(Resolve(reference, AssetKind::Of<T>()));
}

// Lets go of the few small assets and bundles that Resolve keeps at hand.
void ReleaseRecent();

// A built-in text, such as "Language/EN".
std::optional<std::string> LoadResourceText(std::string_view path);

// The game goes on without a missing asset, but a test should not: each is listed once, in the order they were met.
void NoteMissing(std::string reference);
void NoteMissing(std::string_view bundle, std::string_view name);
const std::vector<std::string>& Missing();

} // namespace engine::Assets
