#pragma once

#include <random>
#include <utility>
#include <vector>

namespace server::battle {

/// A battle's only source of chance. The standard distributions are avoided: they differ between libraries.
class Chance {
public:
    explicit Chance(unsigned seed) : m_generator(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(m_generator() % (high - low + 1U)); }
    int Spread(int most) { return Between(-most, most); }
    bool Happens(float probability) { return static_cast<double>(m_generator()) < probability * kOutcomes; }

    template <typename T>
    const T& OneOf(const std::vector<T>& choices) {
        return choices[m_generator() % choices.size()];
    }

    template <typename T>
    std::vector<T> Shuffled(std::vector<T> items) {
        for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[m_generator() % left]);
        return items;
    }

private:
    static constexpr double kOutcomes = std::mt19937::max() + 1.0;

    std::mt19937 m_generator;
};

}  // namespace server::battle
