#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// What a picture's alphas are like, read once when its pixels are at hand (for a picture from a file, by the thread
/// that decodes it) and asked about every frame.
class PixelSurvey {
public:
    /// Of pixels not seen yet, of which nothing is known.
    PixelSurvey() = default;
    explicit PixelSurvey(const Image& image);

    /// True only when no pixel of the region lets anything through.
    bool isOpaque(const Region& region) const;
    /// The part of the region outside of which every pixel is wholly clear, and with it all that filtering reads at its
    /// edges: without area when nothing of the region shows. The region itself while the pixels have not been seen, or
    /// when it reaches outside the picture, where the edge pixels may be stretched.
    Region shownPart(const Region& region) const;

private:
    /// Whether the survey tells of the region: its pixels have been seen, and it lies within the picture.
    bool knows(const Region& region) const;

    int m_width = 0;
    int m_height = 0;
    /// For each corner of a grid of blocks, how many blocks above and left of it are not wholly opaque.
    std::vector<int> m_translucentBlocks;
    /// The same for blocks that are not wholly clear.
    std::vector<int> m_shownBlocks;
    /// The parts of the picture asked for last that are smaller than it, and what of each shows.
    mutable std::array<std::pair<Region, Region>, 16> m_recentParts = {};
    mutable std::size_t m_nextRecent = 0;
    /// The smallest rectangle around the pixels that are not wholly clear.
    std::optional<Region> m_shown;
};

}  // namespace engine
