#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::encryption {

/// Whether the bytes begin as those of Encrypt do.
bool IsEncrypted(std::string_view bytes);

/// AES-256-GCM, with a key derived from the password and a fresh salt.
std::string Encrypt(std::string_view text, const std::string& password);

/// Nothing when the password is wrong or any bit has changed.
std::optional<std::string> Decrypt(std::string_view bytes, const std::string& password);

}  // namespace engine::encryption
