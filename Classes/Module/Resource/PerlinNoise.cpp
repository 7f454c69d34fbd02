/*
 * Computes repeatable noise without storing any samples. A coordinate is scaled by the frequency
 * and split into a whole index and a fraction; the hashes of that index and the next are then
 * blended by the fraction. Amplitude and offset are applied once, at the very end.
 */
#include "Module/Resource/PerlinNoise.h"

#include <cmath>
#include <cstdint>

namespace {

/// How far apart the rows of the plane lie on the line of hashed values.
constexpr long long kRowStride = 57;

/// From -1 to 1.
double Hash(long long index) {
    // Unsigned arithmetic is needed because the products are meant to wrap around. The mask leaves
    // 0 to 2147483647, which the division brings to between 0 and 2.
    auto n = static_cast<std::uint32_t>(index);
    n = (n << 13) ^ n;
    return 1.0 - ((n * (n * n * 15731 + 789221) + 1376312589) & 0x7fffffff) / 1073741824.0;
}

double Interpolate(double from, double to, double fraction) {
    constexpr double kPi = 3.1415927;
    // The cosine gives weights of 0, 0.5 and 1 for fractions of 0, 0.5 and 1, and is flat at both
    // ends, so neighbouring stretches join without a kink.
    const double weight = (1 - std::cos(fraction * kPi)) / 2;
    return from * (1 - weight) + to * weight;
}

struct Place {
    long long index;
    double fraction;
};

Place Split(double value) {
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    return {std::llround(whole), fraction};
}

}  // namespace

double PerlinNoise::noiseAlong(double x, long long firstIndex) const {
    const auto [index, fraction] = Split(x * m_frequency);
    return Interpolate(Hash(firstIndex + index), Hash(firstIndex + index + 1), fraction);
}

double PerlinNoise::generateNoise1D(double x) const {
    return noiseAlong(x, m_seed) * m_amplitude + m_offset;
}

double PerlinNoise::generateNoise2D(double x, double y) const {
    const auto [row, fraction] = Split(y * m_frequency);
    // With seed 0, row 2 starts at index 114 and the row it is blended with at 171.
    const long long first = m_seed + row * kRowStride;
    return Interpolate(noiseAlong(x, first), noiseAlong(x, first + kRowStride), fraction) * m_amplitude + m_offset;
}
