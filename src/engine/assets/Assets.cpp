/*
 * Turns references of the form "bundle/name" into shared assets and remembers which ones could not
 * be found. Resolve opens the bundle through a short list of recent ones, asks it for the asset,
 * and keeps small results alive in a second list. The lists and the record of missing names are
 * plain globals without a lock, so callers must not use them from several threads at once.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

#include <algorithm>
#include <deque>

namespace engine::Assets {
namespace {

// A template names the same few bundles again and again, and a short-lived effect the same small pictures.
constexpr size_t kRecentBundles = 8;
constexpr size_t kRecentAssets = 128;
// 16 << 10 is 16384 bytes; larger assets live only as long as something else holds them.
constexpr size_t kSmallAssetBytes = 16 << 10;

struct RecentBundle {
    std::filesystem::path file;
    std::shared_ptr<Bundle> bundle;
};

// Newest first by time of opening. A hit does not move its entry, so the bundle opened longest ago
// is dropped first.
std::deque<RecentBundle> recentBundles;
std::deque<std::shared_ptr<const void>> recentAssets;
std::vector<std::string> missing;

// Bundle files have lower-case names, except the one named after the platform, which keeps its
// case.
std::filesystem::path FileOf(std::string_view name)
{
    return BundleFolder() / (name == BuildSettings::kPlatformName ? std::string(name) : ToLower(name));
}

std::shared_ptr<Bundle> OpenRecent(std::string_view name)
{
    const std::filesystem::path file = FileOf(name);
    if (const auto found = std::ranges::find(recentBundles, file, &RecentBundle::file); found != recentBundles.end())
        return found->bundle;

    std::shared_ptr<Bundle> bundle = OpenBundle(name);
    // A failed open is not remembered, so the next request tries the file again.
    if (bundle)
        recentBundles.push_front({file, bundle});
    if (recentBundles.size() > kRecentBundles)
        recentBundles.pop_back();
    return bundle;
}

void KeepRecent(const std::shared_ptr<const void>& asset)
{
    // Removing the old entry first moves a reused asset to the front instead of listing it twice,
    // so the least recently used one drops out.
    std::erase(recentAssets, asset);
    recentAssets.push_front(asset);
    if (recentAssets.size() > kRecentAssets)
        recentAssets.pop_back();
}

} // namespace

std::filesystem::path BundleFolder()
{
    return Folders::Assets() / "AllAssetBundles" / BuildSettings::kPlatformName;
}

std::shared_ptr<Bundle> OpenBundle(std::string_view name)
{
    return Bundle::Open(FileOf(name), BuildSettings::KeyByte());
}

bool HasBundle(std::string_view name)
{
    std::error_code ignored;
    return std::filesystem::exists(FileOf(name), ignored);
}

// Splits at the first slash: "ui/icons/a" asks bundle "ui" for "icons/a". Without a slash the
// whole reference serves as both bundle and name. An empty reference gives null and is not noted
// as missing.
std::shared_ptr<const void> Resolve(std::string_view reference, const AssetKind& kind)
{
    if (reference.empty())
        return nullptr;
    const size_t slash = reference.find('/');
    const std::string_view name = slash == std::string_view::npos ? reference : reference.substr(slash + 1);
    const std::shared_ptr<Bundle> bundle = OpenRecent(reference.substr(0, slash));
    std::shared_ptr<const void> asset = bundle ? bundle->Share(name, kind) : nullptr;
    if (!asset)
        NoteMissing(std::string(reference));
    else if (bundle->SizeOf(name, kind.extension) <= kSmallAssetBytes)
        KeepRecent(asset);
    return asset;
}

// Drops only this code's own references; an asset that is still held elsewhere stays alive.
void ReleaseRecent()
{
    recentAssets.clear();
    recentBundles.clear();
}

std::optional<std::string> LoadResourceText(std::string_view path)
{
    std::optional<std::string> text = Files::Read(Folders::Assets() / "Resources" / (std::string(path) + ".txt"));
    if (!text)
        NoteMissing(std::string(path));
    return text;
}

// Warns once for each distinct reference, however often it is requested.
void NoteMissing(std::string reference)
{
    if (std::ranges::find(missing, reference) != missing.end())
        return;
    Log::Warning("missing asset " + reference);
    missing.push_back(std::move(reference));
}

void NoteMissing(std::string_view bundle, std::string_view name)
{
    NoteMissing(std::string(bundle).append("/").append(name));
}

const std::vector<std::string>& Missing()
{
    return missing;
}

} // namespace engine::Assets
