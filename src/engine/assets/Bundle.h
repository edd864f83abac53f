#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

struct zip;

namespace engine {

// How to make an asset of some type, with the type itself erased.
struct AssetKind {
    const std::type_info& type;
    std::string_view extension;
    std::string_view sidecarExtension;
    std::shared_ptr<const void> (*make)(AssetFile);

    template <class T>
    static AssetKind Of()
    {
        using Type = std::remove_const_t<T>;
        std::string_view sidecar;
        if constexpr (requires { Type::kSidecarExtension; })
            sidecar = Type::kSidecarExtension;
        return {typeid(Type), AssetType<Type>::kExtension, sidecar, [](AssetFile file) -> std::shared_ptr<const void> {
                    return AssetType<Type>::FromFile(std::move(file));
                }};
    }

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<const void>& asset)
    {
        return std::const_pointer_cast<T>(std::static_pointer_cast<const T>(asset));
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> Cast(const std::vector<std::shared_ptr<const void>>& assets)
    {
        std::vector<std::shared_ptr<T>> typed;
        for (const auto& asset : assets)
            typed.push_back(Cast<T>(asset));
        return typed;
    }
};

// An open file of named assets. It holds what was loaded from it until it closes; an asset that is still in use
// elsewhere outlives it, and is handed out again if the bundle is opened anew.
class Bundle {
public:
    // The bundle's data begins `offset` bytes into the file. Null if the file is missing; a damaged one is also
    // recorded as a fault.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, int offset);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle();

    // The name that it was built under.
    const std::string& Name() const { return m_Name; }

    // Null if there is no such asset of that type. A malformed one throws.
    std::shared_ptr<const void> Load(std::string_view name, const AssetKind& kind);
    template <class T>
    std::shared_ptr<T> Load(std::string_view name)
    {
        return AssetKind::Cast<T>(Load(name, AssetKind::Of<T>()));
    }
    // Every asset of a type, in the bundle's order.
    std::vector<std::shared_ptr<const void>> LoadAll(const AssetKind& kind);

    // Loads without holding on to the result.
    std::shared_ptr<const void> Share(std::string_view name, const AssetKind& kind) const;
    // The asset's size in the bundle once unpacked, if it is there.
    std::optional<size_t> SizeOf(std::string_view name, std::string_view extension) const;

private:
    Bundle(zip* archive, std::filesystem::path file);

    std::optional<std::string> Read(std::string_view name, std::string_view extension) const;

    zip* m_Archive;
    std::filesystem::path m_File;
    std::string m_Name;
    std::unordered_map<const void*, std::shared_ptr<const void>> m_Held;
};

} // namespace engine
