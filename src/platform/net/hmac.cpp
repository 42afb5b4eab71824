#include "platform/net/hmac.h"

#include <fmt/format.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace platform {

std::string HmacSha256Hex(std::string_view data, std::string_view key) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    // OpenSSL reads a null key as "keep the previous one", so an empty key needs a real address.
    const char* keyBytes = key.empty() ? "" : key.data();
    const auto* dataBytes = reinterpret_cast<const unsigned char*>(data.data());
    if (!HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), dataBytes, data.size(), digest.data(), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available.");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace platform
