#include "engine/render/PixelSurvey.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr int kBlockSide = 8;

int blocksIn(int pixels) {
    return (pixels + kBlockSide - 1) / kBlockSide;
}

/// How much of a block lets light through.
enum class Cover { Clear, Translucent, Opaque };

/// The alpha bytes of two pixels side by side, read as one word.
constexpr auto kAlphas = std::bit_cast<std::uint64_t>(std::array<Color, 2>{Color{0, 0, 0, 255}, Color{0, 0, 0, 255}});

std::uint64_t twoPixels(const Color* first, const Color* second) {
    const std::array<Color, 2> pixels{*first, *second};
    return std::bit_cast<std::uint64_t>(pixels);
}

Cover coverOf(const Image& image, int column, int row) {
    const int first = column * kBlockSide;
    const int width = std::min(kBlockSide, image.width() - first);
    // Two pixels at a time and without a branch for each, as every pixel of the picture comes here once.
    std::uint64_t any = 0;
    std::uint64_t every = ~std::uint64_t{0};
    for (int y = row * kBlockSide, end = std::min(y + kBlockSide, image.height()); y < end; ++y) {
        const Color* const pixels = &image.at(first, y);
        for (int x = 0; x < width; x += 2) {
            const std::uint64_t two = twoPixels(pixels + x, pixels + std::min(x + 1, width - 1));
            any |= two;
            every &= two;
        }
    }
    return (any & kAlphas) == 0 ? Cover::Clear : (every & kAlphas) == kAlphas ? Cover::Opaque : Cover::Translucent;
}

/// A rectangle of whole blocks, from its top left, with its ends not included.
struct Blocks {
    int left;
    int top;
    int right;
    int bottom;
};

/// The smallest rectangle around the pixels that are not wholly clear, all of which lie in `blocks`. Only the blocks
/// along its edges are read, since every edge has a shown pixel in its outermost blocks.
Region shownPixels(const Image& image, const Blocks& blocks) {
    const int left = blocks.left * kBlockSide;
    const int top = blocks.top * kBlockSide;
    const int right = std::min(blocks.right * kBlockSide, image.width());
    const int bottom = std::min(blocks.bottom * kBlockSide, image.height());
    const auto shown = [&](int x, int y) { return image.at(x, y).a != 0; };
    int first = right;
    int end = left;
    int high = bottom;
    int low = top;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < std::min(left + kBlockSide, right); ++x) {
            if (shown(x, y)) first = std::min(first, x);
        }
        for (int x = std::max(right - kBlockSide, left); x < right; ++x) {
            if (shown(x, y)) end = std::max(end, x + 1);
        }
    }
    for (int x = left; x < right; ++x) {
        for (int y = top; y < std::min(top + kBlockSide, bottom); ++y) {
            if (shown(x, y)) high = std::min(high, y);
        }
        for (int y = std::max(bottom - kBlockSide, top); y < bottom; ++y) {
            if (shown(x, y)) low = std::max(low, y + 1);
        }
    }
    return {static_cast<float>(first), static_cast<float>(high), static_cast<float>(end - first),
            static_cast<float>(low - high)};
}

}  // namespace

PixelSurvey::PixelSurvey(const Image& image) : m_width(image.width()), m_height(image.height()) {
    const int stride = blocksIn(m_width) + 1;
    m_translucentBlocks.assign(stride * (blocksIn(m_height) + 1), 0);
    m_shownBlocks.assign(m_translucentBlocks.size(), 0);
    Blocks shownBlocks{blocksIn(m_width), blocksIn(m_height), 0, 0};
    for (int row = 0; row < blocksIn(m_height); ++row) {
        int inRow = 0;
        int shownInRow = 0;
        for (int column = 0; column + 1 < stride; ++column) {
            const Cover cover = coverOf(image, column, row);
            inRow += cover != Cover::Opaque;
            shownInRow += cover != Cover::Clear;
            const int above = row * stride + column + 1;
            m_translucentBlocks[above + stride] = m_translucentBlocks[above] + inRow;
            m_shownBlocks[above + stride] = m_shownBlocks[above] + shownInRow;
            if (cover == Cover::Clear) continue;
            shownBlocks.left = std::min(shownBlocks.left, column);
            shownBlocks.top = std::min(shownBlocks.top, row);
            shownBlocks.right = std::max(shownBlocks.right, column + 1);
            shownBlocks.bottom = row + 1;
        }
    }
    m_shown = shownBlocks.left < shownBlocks.right ? shownPixels(image, shownBlocks) : Region{};
}

bool PixelSurvey::knows(const Region& region) const {
    return m_shown && region.x >= 0 && region.y >= 0 && region.fitsInto(Size{m_width, m_height});
}

Region PixelSurvey::shownPart(const Region& region) const {
    if (!knows(region)) return region;
    float left = std::max(region.x, m_shown->x - 1);
    float top = std::max(region.y, m_shown->y - 1);
    float right = std::min(region.x + region.width, m_shown->x + m_shown->width + 1);
    float bottom = std::min(region.y + region.height, m_shown->y + m_shown->height + 1);
    if (m_shown->width == 0 || left >= right || top >= bottom) return {region.x, region.y, 0, 0};
    if (region.width < static_cast<float>(m_width) || region.height < static_cast<float>(m_height)) {
        // A part of a sheet of pictures, such as a skeleton's, has clear margins of its own, which the sheet's do not
        // tell of. They are found to the block, and with the pixel beyond for filtering to read. A skeleton draws the
        // same few parts for every one who wears it, every frame, so the last ones found are kept.
        for (const auto& [asked, found] : m_recentParts) {
            if (asked == region) return found;
        }
        auto& [asked, found] = m_recentParts[std::exchange(m_nextRecent, (m_nextRecent + 1) % m_recentParts.size())];
        asked = region;
        Blocks blocks{static_cast<int>(left) / kBlockSide, static_cast<int>(top) / kBlockSide,
                      blocksIn(static_cast<int>(std::ceil(right))), blocksIn(static_cast<int>(std::ceil(bottom)))};
        const auto shownIn = [&](int fromColumn, int fromRow, int toColumn, int toRow) {
            const auto upTo = [&](int column, int row) {
                return m_shownBlocks[row * (blocksIn(m_width) + 1) + column];
            };
            return upTo(toColumn, toRow) - upTo(fromColumn, toRow) - upTo(toColumn, fromRow) +
                   upTo(fromColumn, fromRow);
        };
        while (blocks.left < blocks.right && shownIn(blocks.left, blocks.top, blocks.left + 1, blocks.bottom) == 0)
            ++blocks.left;
        while (blocks.left < blocks.right && shownIn(blocks.right - 1, blocks.top, blocks.right, blocks.bottom) == 0)
            --blocks.right;
        while (blocks.top < blocks.bottom && shownIn(blocks.left, blocks.top, blocks.right, blocks.top + 1) == 0)
            ++blocks.top;
        while (blocks.top < blocks.bottom && shownIn(blocks.left, blocks.bottom - 1, blocks.right, blocks.bottom) == 0)
            --blocks.bottom;
        if (blocks.left >= blocks.right || blocks.top >= blocks.bottom) return found = {region.x, region.y, 0, 0};
        left = std::max(left, static_cast<float>(blocks.left * kBlockSide - 1));
        top = std::max(top, static_cast<float>(blocks.top * kBlockSide - 1));
        right = std::min(right, static_cast<float>(blocks.right * kBlockSide + 1));
        bottom = std::min(bottom, static_cast<float>(blocks.bottom * kBlockSide + 1));
        return found = {left, top, right - left, bottom - top};
    }
    return {left, top, right - left, bottom - top};
}

bool PixelSurvey::isOpaque(const Region& region) const {
    const Size size{m_width, m_height};
    if (m_translucentBlocks.empty() ||
        !(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 && region.fitsInto(size))) {
        return false;
    }
    const int left = static_cast<int>(region.x) / kBlockSide;
    const int top = static_cast<int>(region.y) / kBlockSide;
    const int right = blocksIn(static_cast<int>(std::ceil(region.x + region.width)));
    const int bottom = blocksIn(static_cast<int>(std::ceil(region.y + region.height)));
    const auto upTo = [&](int column, int row) { return m_translucentBlocks[row * (blocksIn(m_width) + 1) + column]; };
    return upTo(right, bottom) - upTo(left, bottom) - upTo(right, top) + upTo(left, top) == 0;
}

}  // namespace engine
