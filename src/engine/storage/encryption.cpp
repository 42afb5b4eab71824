/*
 * Turns a text and a password into one self-contained block of bytes, and back. Both directions go
 * through StartCipher, which derives the key from the password and the salt in the header, then
 * through Transform for the body and Finish for the tag. Decrypt finds the parts by their fixed
 * sizes alone, so changing a size or the order makes existing files unreadable.
 */
#include "engine/storage/encryption.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/storage/files.h"

namespace engine::encryption {
namespace {

// A file is: mark, salt, nonce, cipher text, tag.
constexpr std::string_view kMark = "\x89TWSAVE1";
constexpr int kSaltSize = 16;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// This is 8 + 16 + 12 = 36 bytes, so a text of 100 bytes becomes 152 with its tag.
constexpr size_t kHeaderSize = kMark.size() + kSaltSize + kNonceSize;

// The password is long and random, so the derivation need not be slow.
constexpr int kDerivationRounds = 1000;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }
unsigned char* Bytes(char* text) { return reinterpret_cast<unsigned char*>(text); }

// OpenSSL answers 1 for success, and zero or a negative number for failure.
void Require(int result) {
    if (result != 1) throw StorageError("The encryption library failed.");
}

Cipher StartCipher(std::string_view header, const std::string& password, bool isEncrypting) {
    // The header must hold at least kHeaderSize bytes, as the salt and nonce are read in place.
    // Both callers see to that.
    const unsigned char* salt = Bytes(header.data()) + kMark.size();
    unsigned char key[32];
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize, kDerivationRounds,
                              EVP_sha256(), sizeof key, key));
    Cipher cipher(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, key, salt + kSaltSize, isEncrypting));
    return cipher;
}

std::string Transform(const Cipher& cipher, std::string_view input) {
    // GCM gives out exactly as many bytes as it takes in, so no room for padding is needed.
    std::string output(input.size(), '\0');
    int size = static_cast<int>(input.size());
    Require(EVP_CipherUpdate(cipher.get(), Bytes(output.data()), &size, Bytes(input.data()), size));
    return output;
}

// The result is handed back unchecked because a failure while decrypting is an ordinary answer,
// not a library error.
int Finish(const Cipher& cipher) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];  // GCM holds nothing back; the call makes or checks the tag.
    int size = 0;
    return EVP_CipherFinal_ex(cipher.get(), rest, &size);
}

}  // namespace

bool IsEncrypted(std::string_view bytes) { return bytes.starts_with(kMark); }

std::string Encrypt(std::string_view text, const std::string& password) {
    std::string header(kMark);
    header.resize(kHeaderSize);
    // Drawn anew for each call: GCM loses its protection when a key and nonce are used twice.
    Require(RAND_bytes(Bytes(header.data()) + kMark.size(), kSaltSize + kNonceSize));

    const Cipher cipher = StartCipher(header, password, true);
    const std::string body = Transform(cipher, text);
    Require(Finish(cipher));
    std::string tag(kTagSize, '\0');
    // The tag exists only after Finish.
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
    return header + body + tag;
}

std::optional<std::string> Decrypt(std::string_view bytes, const std::string& password) {
    // The size check also keeps the subtraction below from wrapping around. The shortest file, of
    // an empty text, has 52 bytes.
    if (!IsEncrypted(bytes) || bytes.size() < kHeaderSize + kTagSize) return std::nullopt;

    const Cipher cipher = StartCipher(bytes, password, false);
    std::string text = Transform(cipher, bytes.substr(kHeaderSize, bytes.size() - kHeaderSize - kTagSize));
    std::string tag(bytes.substr(bytes.size() - kTagSize));
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
    // Until this check passes the text is unverified and must not leave the function.
    if (Finish(cipher) != 1) return std::nullopt;
    return text;
}

}  // namespace engine::encryption
