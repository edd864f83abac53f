/*
 * Opens zip archives with libzip and shares the assets in them among all who ask. Load and LoadAll
 * go through Share, which looks in a table common to all bundles before it has Read unpack the
 * entry and kind.make build the asset. That table holds weak pointers only; m_Held, or a caller's
 * own pointer, keeps an asset alive. No step here takes a lock, so loads must not overlap.
 */
#include "engine/assets/Bundle.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <zip.h>

#include <stdexcept>

namespace engine {
namespace {

// No asset of ours comes near this; a larger claim is damage, and is not worth allocating for.
constexpr size_t kMaxAssetBytes = 64 << 20;

// Every asset that was ever loaded, by file, name and type. It is bounded by the amount of content.
std::unordered_map<std::string, std::weak_ptr<const void>> liveAssets;

zip_t* OpenArchive(const std::filesystem::path& file, int offset)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(file.c_str(), offset, -1, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        // A successful open takes over the source, so it is freed here only on failure. The text
        // belongs to the error, and so is logged before zip_error_fini.
        zip_source_free(source);
        Log::Caught(file.string(), zip_error_strerror(&error));
    }
    zip_error_fini(&error);
    return archive;
}

} // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, int offset)
{
    std::error_code ignored;
    // With an error code the check does not throw: a missing file quietly gives null, and only one
    // that is there but will not open is logged.
    zip_t* archive = std::filesystem::is_regular_file(file, ignored) ? OpenArchive(file, offset) : nullptr;
    return std::shared_ptr<Bundle>(archive ? new Bundle(archive, file) : nullptr);
}

Bundle::Bundle(zip* archive, std::filesystem::path file) : m_Archive(archive), m_File(std::move(file))
{
    const char* comment = zip_get_archive_comment(archive, nullptr, 0);
    m_Name = comment && *comment ? comment : m_File.filename().string();
}

Bundle::~Bundle()
{
    zip_discard(m_Archive);
}

std::shared_ptr<const void> Bundle::Load(std::string_view name, const AssetKind& kind)
{
    std::shared_ptr<const void> asset = Share(name, kind);
    // Keyed by address, so loading an asset twice holds it once.
    if (asset)
        m_Held.emplace(asset.get(), asset);
    return asset;
}

std::vector<std::shared_ptr<const void>> Bundle::LoadAll(const AssetKind& kind)
{
    std::vector<std::shared_ptr<const void>> assets;
    for (zip_int64_t index = 0; index < zip_get_num_entries(m_Archive, 0); ++index) {
        const char* entry = zip_get_name(m_Archive, index, 0);
        // An entry "hero.png" met while looking for ".png" is loaded as "hero".
        if (const std::string_view file = entry ? entry : ""; file.ends_with(kind.extension))
            assets.push_back(Load(file.substr(0, file.size() - kind.extension.size()), kind));
    }
    std::erase(assets, nullptr);
    return assets;
}

std::shared_ptr<const void> Bundle::Share(std::string_view name, const AssetKind& kind) const
{
    const std::string key = fmt::format("{}/{} {}", m_File.native(), name, kind.type.name());
    // An expired entry counts as none, and is overwritten once the asset is made again.
    if (const auto found = liveAssets.find(key); found != liveAssets.end() && !found->second.expired())
        return found->second.lock();

    std::optional<std::string> bytes = Read(name, kind.extension);
    if (!bytes)
        return nullptr;
    AssetFile file{m_Name, std::string(name), std::move(*bytes)};
    // A missing sidecar becomes an empty text here, which a sprite then refuses.
    if (!kind.sidecarExtension.empty())
        file.sidecar = Read(name, kind.sidecarExtension).value_or("");
    std::shared_ptr<const void> asset = kind.make(std::move(file));
    liveAssets[key] = asset;
    return asset;
}

std::optional<size_t> Bundle::SizeOf(std::string_view name, std::string_view extension) const
{
    zip_stat_t status;
    if (zip_stat(m_Archive, fmt::format("{}{}", name, extension).c_str(), 0, &status) != 0)
        return std::nullopt;
    return status.size;
}

std::optional<std::string> Bundle::Read(std::string_view name, std::string_view extension) const
{
    const std::optional<size_t> size = SizeOf(name, extension);
    if (!size)
        return std::nullopt;

    const std::string entry = fmt::format("{}{}", name, extension);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(m_Archive, entry.c_str(), 0), zip_fclose);
    // An entry of 10 bytes must give 10 and then 0. A short read, a failed checksum or too large a
    // size ends in the throw below.
    if (file && *size <= kMaxAssetBytes) {
        std::string bytes(*size, '\0');
        char beyond = 0;
        // The checksum is compared only by a read that meets the end.
        if (zip_fread(file.get(), bytes.data(), *size) == static_cast<zip_int64_t>(*size) &&
            zip_fread(file.get(), &beyond, 1) == 0)
            return bytes;
    }
    throw std::runtime_error(fmt::format("{}: {} is damaged", m_File.string(), entry));
}

} // namespace engine
