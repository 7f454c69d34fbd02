#pragma once

#include <array>
#include <optional>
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
    /// `shownPart`, or where a wide band of wholly clear rows or columns runs across its middle, the two parts on
    /// either side of the band, each with what filtering reads at the band's edge. The second is without area when the
    /// part is not split.
    std::array<Region, 2> shownParts(const Region& region) const;

private:
    /// Rows or columns, in pixels, with the end not included.
    struct Band {
        int first = 0;
        int end = 0;
    };

    /// Whether the survey tells of the region: its pixels have been seen, and it lies within the picture.
    bool knows(const Region& region) const;
    /// The widest band of block rows (or columns) that are wholly clear, between two that are not.
    static Band widestClearBand(const std::vector<bool>& clearBlocks, int pixels);

    int m_width = 0;
    int m_height = 0;
    /// For each corner of a grid of blocks, how many blocks above and left of it are not wholly opaque.
    std::vector<int> m_translucentBlocks;
    /// The same for blocks that are not wholly clear.
    std::vector<int> m_shownBlocks;
    /// The smallest rectangle around the pixels that are not wholly clear.
    std::optional<Region> m_shown;
    Band m_clearRows;
    Band m_clearColumns;
};

}  // namespace engine
