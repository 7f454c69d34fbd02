#include "engine/render/Texture.h"

#include "engine/render/TextureStore.h"

namespace engine {
namespace {

constexpr int kBlockSide = 8;

int g_liveTextures = 0;

int blocksIn(int pixels) {
    return (pixels + kBlockSide - 1) / kBlockSide;
}

bool isBlockOpaque(const Image& image, int column, int row) {
    const int width = std::min(kBlockSide, image.width() - column * kBlockSide);
    for (int y = row * kBlockSide, end = std::min(y + kBlockSide, image.height()); y < end; ++y) {
        const Color* const pixels = &image.at(column * kBlockSide, y);
        for (int x = 0; x < width; ++x) {
            if (pixels[x].a != 255) return false;
        }
    }
    return true;
}

}  // namespace

Texture::Texture(Image image, std::string file)
    : m_width(image.width()), m_height(image.height()), m_file(std::move(file)), m_pixels(std::move(image)) {
    surveyPixels();
    textureStore().enrol(*this);
    ++g_liveTextures;
}

Texture::Texture(int width, int height, std::string file, std::shared_ptr<PendingImage> pixels)
    : m_width(width), m_height(height), m_file(std::move(file)), m_pending(std::move(pixels)) {
    textureStore().enrol(*this);
    ++g_liveTextures;
}

Texture::~Texture() {
    --g_liveTextures;
    textureStore().forget(*this);
}

int Texture::liveCount() {
    return g_liveTextures;
}

void Texture::surveyPixels() {
    int left = m_width;
    int top = m_height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < m_pixels.height(); ++y) {
        const Color* const row = &m_pixels.at(0, y);
        int first = 0;
        while (first < m_pixels.width() && row[first].a == 0) ++first;
        if (first == m_pixels.width()) continue;
        int end = m_pixels.width();
        while (row[end - 1].a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    m_shown = left < right ? Region{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                                    static_cast<float>(bottom - top)}
                           : Region{};

    const int stride = blocksIn(m_width) + 1;
    m_translucentBlocks.assign(stride * (blocksIn(m_height) + 1), 0);
    for (int row = 0; row < blocksIn(m_height); ++row) {
        int inRow = 0;
        for (int column = 0; column + 1 < stride; ++column) {
            inRow += !isBlockOpaque(m_pixels, column, row);
            const int above = row * stride + column + 1;
            m_translucentBlocks[above + stride] = m_translucentBlocks[above] + inRow;
        }
    }
}

Region Texture::shownPart(const Region& region) const {
    if (!m_shown) return region;
    const float left = std::max(region.x, m_shown->x - 1);
    const float top = std::max(region.y, m_shown->y - 1);
    const float right = std::min(region.x + region.width, m_shown->x + m_shown->width + 1);
    const float bottom = std::min(region.y + region.height, m_shown->y + m_shown->height + 1);
    if (m_shown->width == 0 || left >= right || top >= bottom) return {region.x, region.y, 0, 0};
    return {left, top, right - left, bottom - top};
}

bool Texture::isOpaque(const Region& region) const {
    if (m_translucentBlocks.empty() ||
        !(region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
          region.x + region.width <= size().width && region.y + region.height <= size().height)) {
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
