#include "server/Digest.h"

#include <openssl/evp.h>

#include <span>

namespace server {

std::string Md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);

    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : std::span(digest, size)) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

}  // namespace server
