/*
 * Computes MD5 digests and AES through OpenSSL. Both directions of AES share one function, which
 * picks the cipher by the length of the key and turns failures into exceptions. Nothing is kept
 * between calls.
 */
#include "engine/platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::Crypto {
namespace {

// The values are those that OpenSSL expects for its direction argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Unsigned(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: throw std::runtime_error("an AES key has 16, 24 or 32 bytes");
    }
}

std::string Aes(std::string_view bytes, std::string_view key, Direction direction)
{
    using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
    const Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input become 32. The spare block leaves room for
    // that.
    std::vector<unsigned char> out(bytes.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The final step writes behind what the update wrote, and when decrypting it is the one that
    // checks the padding. ECB takes no initialisation vector, hence the null.
    if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Unsigned(key), nullptr, direction) ||
        !EVP_CipherUpdate(context.get(), out.data(), &body, Unsigned(bytes), static_cast<int>(bytes.size())) ||
        !EVP_CipherFinal_ex(context.get(), out.data() + body, &tail))
        throw std::runtime_error("AES failed: wrong key or damaged data");
    return {out.begin(), out.begin() + body + tail};
}

} // namespace

std::string Md5Hex(std::string_view bytes)
{
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    // Each byte takes two digits, so 10 becomes "0a" and the length stays at 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string AesEncrypt(std::string_view bytes, std::string_view key)
{
    return Aes(bytes, key, kEncrypt);
}

std::string AesDecrypt(std::string_view bytes, std::string_view key)
{
    return Aes(bytes, key, kDecrypt);
}

} // namespace engine::Crypto
