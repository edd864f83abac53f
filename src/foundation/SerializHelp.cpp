/*
 * Carries records to files and back. Write serialises, scrambles and then stores; ReadBody and
 * Fill take the opposite way, joined by the templates of the class. Write turns exceptions into
 * false and a reason, Fill into false and a warning.
 */
#include "foundation/SerializHelp.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Files.h"
#include "engine/serial/Nrbf.h"
#include "foundation/EncryptHelp.h"

namespace Pelcro {

int SerializHelp::GetKey()
{
    return BuildSettings::KeyByte();
}

bool SerializHelp::Write(const std::filesystem::path& filePath, serial::Typed root, int key, std::string* reason,
                         Step step, std::error_code* failure)
{
    try {
        const std::vector<uint8_t> bytes = Nrbf::Write(root);
        std::string body(bytes.begin(), bytes.end());
        // Key 0 leaves the bytes plain, so the unscrambled variants share this path.
        EncryptHelp::SimpleEncypt(body, key);
        const std::error_code error =
            step == Step::Draft ? Files::WriteDraft(filePath, body) : Files::Replace(filePath, body);
        // Handed out before the throw, because the handler below passes on only the message.
        if (error && failure)
            *failure = error;
        if (error)
            throw std::system_error(error);
        return true;
    } catch (const std::exception& error) {
        if (reason)
            *reason = error.what();
        return false;
    }
}

std::string SerializHelp::ReadBody(const std::filesystem::path& filePath, int key)
{
    std::string body;
    // A true result means an error; the body is then emptied, so that no partial contents reach
    // Fill.
    if (Files::Read(filePath, body, kMostBytes))
        body.clear();
    EncryptHelp::SimpleEncypt(body, key);
    return body;
}

// On failure the root may be half filled, so the calling template discards it and gives null. The
// skipped list is set only on success.
bool SerializHelp::Fill(std::string_view body, serial::Typed root, std::vector<std::string>* skipped)
{
    try {
        std::vector<std::string> unknown =
            Nrbf::Read({reinterpret_cast<const uint8_t*>(body.data()), body.size()}, root);
        if (skipped)
            *skipped = std::move(unknown);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("cannot read a " + root.type.Name() + ": " + error.what());
        return false;
    }
}

} // namespace Pelcro
