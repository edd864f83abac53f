#pragma once

#include "foundation/Prelude.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Scrambling, hashing and ciphers. Bytes travel in strings, and failures throw.
namespace Pelcro::EncryptHelp {

// XORs every byte with the key's low eight bits. Doing it again restores them.
void SimpleEncypt(std::span<char> targetData, int Key);

// 32 lower-case hexadecimal digits.
std::string GetMD5HashFromFile(const std::filesystem::path& fileName);

// AES in ECB mode with PKCS #7 padding. The key is a text of 16, 24 or 32 bytes.
std::string AES_Encrypt(std::string_view array, std::string_view key);
std::string AES_Decrypt(std::string_view array, std::string_view key);

// From 30 to 59 random bytes. They come from the game's own chance, so they are no use as a secret.
std::string GetRandomByte();

} // namespace Pelcro::EncryptHelp
