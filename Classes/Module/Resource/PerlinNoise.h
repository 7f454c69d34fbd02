/*
 * Declares an immutable noise source: the public functions scale what noiseAlong() yields between
 * -1 and 1.
 */
#pragma once

/// Smooth value noise between two bounds.
class PerlinNoise {
public:
    // Bounds of 2 and 6 give an amplitude of 2 around an offset of 4.
    constexpr PerlinNoise(double low, double high, double frequency, int seed)
        : m_amplitude((high - low) / 2), m_offset((high + low) / 2), m_frequency(frequency), m_seed(seed) {}

    double generateNoise1D(double x) const;
    double generateNoise2D(double x, double y) const;

private:
    double noiseAlong(double x, long long firstIndex) const;

    double m_amplitude;
    double m_offset;
    double m_frequency;
    int m_seed;
};
