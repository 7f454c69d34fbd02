/*
 * Encrypts texts with libsodium's secret box under a key kept in a file, and opens them again.
 * Sealing reads the key or makes one, draws a random nonce and gives nonce and box as hexadecimal.
 * Unsealing takes the same steps backwards but makes no key, since a new one could not open what
 * an earlier one sealed.
 */
#include "engine/io/Seal.h"

#include <sodium.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

/// A sealed text is the nonce, then the box, in hexadecimal.
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16 this is 40, so an empty secret still seals to 80
// digits.
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::optional<Bytes> readKey(const std::string& path) {
    if (!files().exists(path)) return std::nullopt;
    const auto key = files().read(path);
    if (!key) return std::nullopt;
    if (key->size() != crypto_secretbox_KEYBYTES) {
        logBadFile(path, "is not a key");
        return std::nullopt;
    }
    return Bytes(key->begin(), key->end());
}

std::optional<Bytes> makeKey(const std::string& path) {
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    if (!writeFile(path, std::string(key.begin(), key.end()), FileAccess::OwnerOnly)) return std::nullopt;
    return key;
}

std::string toHex(const Bytes& bytes) {
    // The extra character takes the terminating zero that libsodium writes; `pop_back` drops it
    // again.
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

Bytes fromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    if (bytes.empty()) return bytes;
    // Without an end pointer, a character that is not hexadecimal is a failure, and so is an odd
    // last digit, for which `bytes` has no room.
    if (sodium_hex2bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, nullptr, nullptr) != 0) return {};
    return bytes;
}

}  // namespace

std::optional<std::string> seal(std::string_view secret, const std::string& keyPath) {
    if (sodium_init() < 0) return std::nullopt;
    auto key = readKey(keyPath);
    if (!key) key = makeKey(keyPath);
    if (!key) return std::nullopt;

    Bytes sealed(kOverhead + secret.size());
    randombytes_buf(sealed.data(), kNonceSize);
    crypto_secretbox_easy(sealed.data() + kNonceSize, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), sealed.data(), key->data());
    return toHex(sealed);
}

std::optional<std::string> unseal(std::string_view sealed, const std::string& keyPath) {
    if (sodium_init() < 0) return std::nullopt;
    const auto key = readKey(keyPath);
    const Bytes bytes = fromHex(sealed);
    // Anything shorter would make the subtraction below wrap around to a huge size.
    if (!key || bytes.size() < kOverhead) return std::nullopt;

    std::string secret(bytes.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), bytes.data() + kNonceSize,
                                   bytes.size() - kNonceSize, bytes.data(), key->data()) != 0) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace engine
