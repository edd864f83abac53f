#pragma once

#include "engine/serial/TypeOf.h"
#include "foundation/Prelude.h"

#include <filesystem>

namespace Pelcro {

// Moves records between memory and files, whose every byte is scrambled with the key. Nothing here throws.
class SerializHelp {
public:
    static int GetKey();

    // The file holds its old contents or the new ones at every moment. On failure it is unchanged, the answer is
    // false, and the reason is put where the caller asks.
    template <class T>
    [[nodiscard]] static bool SerializeFile(const std::filesystem::path& filePath, const T& classObj,
                                            std::string* reason = nullptr)
    {
        return Write(filePath, serial::Describe(classObj), GetKey(), reason);
    }

    // Null if the file is missing, unreadable or damaged, or holds another type.
    template <class T>
    static std::unique_ptr<T> DeserializeFileToObj(const std::filesystem::path& filePath)
    {
        return DeserializeFileToObjWhitByte<T>(ReadBody(filePath, GetKey()));
    }

    // The same without the scrambling.
    template <class T>
    [[nodiscard]] static bool SerializeFileWhitoutEncrypt(const std::filesystem::path& filePath, const T& classObj,
                                                          std::string* reason = nullptr)
    {
        return Write(filePath, serial::Describe(classObj), kNoKey, reason);
    }
    template <class T>
    static std::unique_ptr<T> DeserializeFileToObjWhitoutEncrypt(const std::filesystem::path& filePath)
    {
        return DeserializeFileToObjWhitByte<T>(ReadBody(filePath, kNoKey));
    }
    template <class T>
    static std::unique_ptr<T> DeserializeFileToObjWhitByte(std::string_view bytes)
    {
        auto root = std::make_unique<T>();
        return Fill(bytes, serial::Describe(*root)) ? std::move(root) : nullptr;
    }

private:
    static constexpr int kNoKey = 0;

    static bool Write(const std::filesystem::path& filePath, serial::Typed root, int key, std::string* reason);
    // Empty if the file cannot be read.
    static std::string ReadBody(const std::filesystem::path& filePath, int key);
    static bool Fill(std::string_view body, serial::Typed root);
};

} // namespace Pelcro
