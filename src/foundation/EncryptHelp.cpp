/*
 * Passes hashing and ciphers on to the engine's Crypto and draws bytes from its Random; the XOR
 * alone is worked out here, in place.
 */
#include "foundation/EncryptHelp.h"

#include "engine/core/Random.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

#include <stdexcept>

namespace Pelcro::EncryptHelp {

// With key 0x141 the byte 0x41 becomes 0x00, as the cast drops the higher bits. A key of 0 changes
// nothing.
void SimpleEncypt(std::span<char> targetData, int Key)
{
    for (char& byte : targetData)
        byte = static_cast<char>(byte ^ Key);
}

std::string GetMD5HashFromFile(const std::filesystem::path& fileName)
{
    const auto bytes = Files::Read(fileName);
    if (!bytes)
        throw std::runtime_error("cannot read " + fileName.string());
    return Crypto::Md5Hex(*bytes);
}

std::string AES_Encrypt(std::string_view array, std::string_view key)
{
    return Crypto::AesEncrypt(array, key);
}

std::string AES_Decrypt(std::string_view array, std::string_view key)
{
    return Crypto::AesDecrypt(array, key);
}

std::string GetRandomByte()
{
    constexpr int kFewest = 30, kMost = 59;
    // The upper bound of Range is exclusive, hence the + 1 here and 256 below.
    std::string bytes(Random::Range(kFewest, kMost + 1), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(Random::Range(0, 256));
    return bytes;
}

} // namespace Pelcro::EncryptHelp
