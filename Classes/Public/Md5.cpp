#include "Public/Md5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace tlib {
namespace {

using Digest = std::array<unsigned char, 16>;

constexpr std::size_t kBlockSize = 64;
constexpr int kSteps = 64;
constexpr int kStepsPerRound = 16;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

const std::array<std::uint32_t, kSteps>& Sines() {
    static const auto sines = [] {
        std::array<std::uint32_t, kSteps> table{};
        for (int i = 0; i < kSteps; ++i) table[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
        return table;
    }();
    return sines;
}

class Digester {
public:
    void Add(const void* data, std::size_t length) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        while (length > 0) {
            const std::size_t held = m_length % kBlockSize;
            const std::size_t taken = std::min(length, kBlockSize - held);
            std::copy_n(bytes, taken, m_block + held);
            m_length += taken;
            bytes += taken;
            length -= taken;
            if (m_length % kBlockSize == 0) MixBlock();
        }
    }

    Digest Finish() {
        const std::uint64_t bits = m_length * 8;
        AddByte(0x80);
        while (m_length % kBlockSize != kBlockSize - sizeof bits) AddByte(0);
        for (std::size_t i = 0; i < sizeof bits; ++i) AddByte(static_cast<unsigned char>(bits >> (8 * i)));

        Digest digest;
        for (std::size_t i = 0; i < digest.size(); ++i) {
            digest[i] = static_cast<unsigned char>(m_state[i / 4] >> (8 * (i % 4)));
        }
        return digest;
    }

private:
    void AddByte(unsigned char byte) { Add(&byte, 1); }

    std::uint32_t Word(int index) const {
        const unsigned char* at = m_block + 4 * (index % kStepsPerRound);
        return at[0] | at[1] << 8 | at[2] << 16 | static_cast<std::uint32_t>(at[3]) << 24;
    }

    std::uint32_t RoundTerm(int step, std::uint32_t b, std::uint32_t c, std::uint32_t d) const {
        switch (step / kStepsPerRound) {
            case 0: return ((b & c) | (~b & d)) + Word(step);
            case 1: return ((b & d) | (c & ~d)) + Word(5 * step + 1);
            case 2: return (b ^ c ^ d) + Word(3 * step + 5);
            default: return (c ^ (b | ~d)) + Word(7 * step);
        }
    }

    void MixBlock() {
        const auto& sines = Sines();
        auto [a, b, c, d] = m_state;
        for (int step = 0; step < kSteps; ++step) {
            const std::uint32_t sum = a + RoundTerm(step, b, c, d) + sines[step];
            a = d;
            d = c;
            c = b;
            b += std::rotl(sum, kRotations[step / kStepsPerRound][step % 4]);
        }
        m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
    }

    std::array<std::uint32_t, 4> m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    unsigned char m_block[kBlockSize] = {};
    std::uint64_t m_length = 0;
};

Digest DigestOf(const void* data, std::size_t length) {
    Digester digester;
    digester.Add(data, length);
    return digester.Finish();
}

std::string AsHex(const Digest& digest) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
    return text;
}

std::string AsShortCode(const Digest& digest) {
    constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int kLength = 6;
    std::string code;
    for (int i = 0; i < kLength; ++i) code += kAlphabet[digest[i] % kAlphabet.size()];
    return code;
}

}  // namespace

void md5bin(const void* data, unsigned length, unsigned char* out) {
    std::ranges::copy(DigestOf(data, length), out);
}

std::string md5(const void* data, unsigned length) {
    return AsHex(DigestOf(data, length));
}

std::string md5(const std::string& data) {
    return AsHex(DigestOf(data.data(), data.size()));
}

std::string md5file(std::FILE* stream) {
    if (!stream) return {};
    Digester digester;
    char block[1024];
    while (const std::size_t length = std::fread(block, 1, sizeof block, stream)) digester.Add(block, length);
    return std::ferror(stream) ? std::string() : AsHex(digester.Finish());
}

std::string md5file(const char* path) {
    std::FILE* stream = std::fopen(path, "rb");
    std::string digest = md5file(stream);
    if (stream) std::fclose(stream);
    return digest;
}

std::string md5sum6(const void* data, unsigned length) {
    return AsShortCode(DigestOf(data, length));
}

std::string md5sum6(const std::string& data) {
    return AsShortCode(DigestOf(data.data(), data.size()));
}

}  // namespace tlib
