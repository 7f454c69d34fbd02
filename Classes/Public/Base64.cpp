#include "Public/Base64.h"

#include <string_view>

namespace tlib {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr int kGroupLength = 4;

}  // namespace

std::string base64_encode(const unsigned char* data, unsigned length) {
    std::string text;
    unsigned bits = 0;
    int held = 0;
    for (unsigned i = 0; i < length; ++i) {
        bits = bits << kByteBits | data[i];
        held += kByteBits;
        while (held >= kDigitBits) {
            held -= kDigitBits;
            text += kAlphabet[(bits >> held) % kAlphabet.size()];
        }
    }
    if (held > 0) text += kAlphabet[(bits << (kDigitBits - held)) % kAlphabet.size()];
    while (text.size() % kGroupLength != 0) text += '=';
    return text;
}

std::string base64_decode(const std::string& text) {
    std::string bytes;
    unsigned bits = 0;
    int held = 0;
    for (const char character : text) {
        const std::size_t digit = kAlphabet.find(character);
        if (digit == std::string_view::npos) break;
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        held += kDigitBits;
        if (held >= kByteBits) {
            held -= kByteBits;
            bytes += static_cast<char>(bits >> held);
        }
    }
    return bytes;
}

}  // namespace tlib
