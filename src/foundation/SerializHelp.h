#pragma once

#include "engine/serial/TypeOf.h"
#include "foundation/EncryptHelp.h"
#include "foundation/Prelude.h"

#include <filesystem>

namespace Pelcro {

// Moves records between memory and files, whose every byte is scrambled with the key. Nothing here throws.
class SerializHelp {
public:
    // No record of ours takes a file of this size, and one that says it does is not read further.
    static constexpr size_t kMostBytes = 4 << 20;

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

    // The same from the bytes of a file, scrambled as they lie on the disk. The members that the bytes hold and the
    // record does not know are put where the caller asks, as "Class.Member".
    template <class T>
    static std::unique_ptr<T> DeserializeBytesToObj(std::string bytes, std::vector<std::string>* skipped = nullptr)
    {
        EncryptHelp::SimpleEncypt(bytes, GetKey());
        return DeserializeFileToObjWhitByte<T>(bytes, skipped);
    }

    // Writes the file as a draft beside it, for Files::PutDraftInPlace. The file system's own error, if that was
    // what failed, goes beside the reason.
    template <class T>
    [[nodiscard]] static bool SerializeDraft(const std::filesystem::path& filePath, const T& classObj,
                                             std::string* reason = nullptr, std::error_code* failure = nullptr)
    {
        return Write(filePath, serial::Describe(classObj), GetKey(), reason, Step::Draft, failure);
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
    static std::unique_ptr<T> DeserializeFileToObjWhitByte(std::string_view bytes,
                                                           std::vector<std::string>* skipped = nullptr)
    {
        auto root = std::make_unique<T>();
        return Fill(bytes, serial::Describe(*root), skipped) ? std::move(root) : nullptr;
    }

private:
    static constexpr int kNoKey = 0;
    enum class Step { Draft, Whole };

    static bool Write(const std::filesystem::path& filePath, serial::Typed root, int key, std::string* reason,
                      Step step = Step::Whole, std::error_code* failure = nullptr);
    // Empty if the file cannot be read.
    static std::string ReadBody(const std::filesystem::path& filePath, int key);
    static bool Fill(std::string_view body, serial::Typed root, std::vector<std::string>* skipped);
};

} // namespace Pelcro
