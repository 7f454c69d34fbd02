/*
 * Converts 16-bit speech to and from the bytes of an AMR file with the opencore-amrnb codec. Both
 * directions work through a shrinking view, one frame of 160 samples at a time, after writing or
 * checking the magic. Each call makes and frees its own codec state, so calls share nothing.
 */
#include "host/voice/Amr.h"

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>

#include <algorithm>
#include <array>
#include <memory>

namespace host {
namespace {

constexpr std::string_view kMagic = "#!AMR\n";
constexpr std::size_t kSamplesPerFrame = 160;
constexpr std::size_t kLongestFrame = 32;

/// The bytes of a frame, header included, by the frame type in that header. Only speech frames are played.
constexpr std::array<std::size_t, 8> kFrameSizes{13, 14, 16, 18, 20, 21, 27, 32};

using Codec = std::unique_ptr<void, void (*)(void*)>;

}  // namespace

std::string EncodeAmr(std::span<const std::int16_t> samples) {
    const Codec encoder(Encoder_Interface_init(0), Encoder_Interface_exit);
    std::string bytes(kMagic);
    while (!samples.empty()) {
        std::array<std::int16_t, kSamplesPerFrame> speech{};
        const std::size_t count = std::min(samples.size(), speech.size());
        std::ranges::copy(samples.first(count), speech.begin());
        samples = samples.subspan(count);

        std::array<unsigned char, kLongestFrame> frame{};
        const int size = Encoder_Interface_Encode(encoder.get(), MR122, speech.data(), frame.data(), 0);
        // A negative size from the encoder adds no bytes.
        bytes.append(frame.begin(), frame.begin() + std::max(size, 0));
    }
    return bytes;
}

Samples DecodeAmr(std::string_view bytes, int longestMs) {
    if (!bytes.starts_with(kMagic)) return {};
    bytes.remove_prefix(kMagic.size());

    const Codec decoder(Decoder_Interface_init(), Decoder_Interface_exit);
    Samples samples;
    // The limit is checked before a frame, so the result may pass it by less than one frame.
    while (!bytes.empty() && std::ssize(samples) < longestMs * kSamplesPerMs) {
        // Bits 3 to 6 of the header hold the type: 0x3C gives 7, a frame of 32 bytes.
        const unsigned type = (static_cast<unsigned char>(bytes.front()) >> 3) & 0x0F;
        // The type is tested first because it indexes the table.
        if (type >= kFrameSizes.size() || bytes.size() < kFrameSizes[type]) break;
        std::array<unsigned char, kLongestFrame> frame{};
        std::ranges::copy(bytes.substr(0, kFrameSizes[type]), frame.begin());
        bytes.remove_prefix(kFrameSizes[type]);

        samples.resize(samples.size() + kSamplesPerFrame);
        Decoder_Interface_Decode(decoder.get(), frame.data(), &samples[samples.size() - kSamplesPerFrame], 0);
    }
    return samples;
}

}  // namespace host
