#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// What an asset is made from: its file in a bundle.
struct AssetFile {
    std::string bundle;
    std::string name;
    std::string bytes;
    // The file beside it with the extension kSidecarExtension, for the types that declare one.
    std::string sidecar;

    // "bundle/name", as templates and error messages write it.
    std::string Reference() const { return bundle + "/" + name; }
};

// Any class becomes an asset type by declaring
//     static constexpr std::string_view kExtension = ".xyz";
//     static std::shared_ptr<T> FromFile(AssetFile file);      // throws if the file is malformed
// or by specialising this, when the class should not know about bundles.
template <class T>
struct AssetType {
    static constexpr std::string_view kExtension = T::kExtension;
    static std::shared_ptr<T> FromFile(AssetFile file) { return T::FromFile(std::move(file)); }
};

// The base of the assets that are just their file's contents.
template <class Self>
class RawAsset {
public:
    explicit RawAsset(AssetFile file) : m_Name(std::move(file.name)), m_Bytes(std::move(file.bytes)) {}
    static std::shared_ptr<Self> FromFile(AssetFile file) { return std::make_shared<Self>(std::move(file)); }

    const std::string& Name() const { return m_Name; }
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Name;
    std::string m_Bytes;
};

struct TextAsset : RawAsset<TextAsset> {
    static constexpr std::string_view kExtension = ".txt";
    using RawAsset::RawAsset;

    const std::string& Text() const { return Bytes(); }
};

// A TrueType font or collection.
struct FontAsset : RawAsset<FontAsset> {
    static constexpr std::string_view kExtension = ".font";
    using RawAsset::RawAsset;
};

// The name under which the game asks for one of the renderer's built-in effects.
struct ShaderAsset : RawAsset<ShaderAsset> {
    static constexpr std::string_view kExtension = ".shader";
    using RawAsset::RawAsset;
};

} // namespace engine
