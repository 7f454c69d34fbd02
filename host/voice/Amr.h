#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Speech, as one channel of 16-bit samples.
using Samples = std::vector<std::int16_t>;
inline constexpr int kSamplesPerMs = 8;

/// The bytes of an ".amr" file. The last frame of 20 ms is filled up with silence.
std::string EncodeAmr(std::span<const std::int16_t> samples);
/// At most `longestMs` of it. Empty when the bytes are not such a file; a frame that is cut off is dropped.
Samples DecodeAmr(std::string_view bytes, int longestMs);

}  // namespace host
