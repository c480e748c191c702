/*
 * Hashes the bytes with OpenSSL in one call and prints each digest byte as two digits, leading
 * zero included.
 */
#include "platform/storage/sha256.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace Veldra {

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace Veldra
