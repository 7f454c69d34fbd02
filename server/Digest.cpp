/*
 * Hashes bytes with OpenSSL and writes digests and random tokens as hexadecimal text.
 */
#include "server/Digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <span>
#include <stdexcept>

namespace server {
namespace {

std::string Hexadecimal(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The high half comes first: 47 is 2 * 16 + 15 and gives "2f".
    for (const unsigned char byte : bytes) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::string Digest(std::string_view bytes, const EVP_MD* algorithm) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr);
    // The buffer fits the longest digest, so only the `size` bytes that were filled in are written
    // out.
    return Hexadecimal({digest, size});
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

std::string RandomToken() {
    unsigned char bytes[16];
    // Throws rather than make a token from bytes that were never filled.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no source of random numbers");
    return Hexadecimal(bytes);
}

}  // namespace server
