#pragma once

#include <string>
#include <string_view>

// Hashes and ciphers over bytes held in strings. Each throws std::runtime_error when it fails.
namespace engine::Crypto {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// AES in ECB mode with PKCS #7 padding. The key has 16, 24 or 32 bytes.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
std::string AesDecrypt(std::string_view bytes, std::string_view key);

} // namespace engine::Crypto
