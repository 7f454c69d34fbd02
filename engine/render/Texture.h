#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class PendingImage;

/// A part of a picture, in pixels from its top left corner.
struct Region {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Size size() const { return {width, height}; }
    constexpr bool fitsInto(Size picture) const { return x + width <= picture.width && y + height <= picture.height; }
    constexpr bool operator==(const Region&) const = default;
};

/// A picture that can be drawn; one pixel is one design unit. It needs no window: it goes to the graphics driver when
/// it is first drawn, a small one onto an atlas page, and may leave it again while it is not being drawn.
class Texture : public RefCounted {
public:
    /// With the `file` that the image came from, the texture lets go of the pixels and reads them again at need.
    explicit Texture(Image image, std::string file = {});
    /// Of a picture still being decoded, whose size is known: the pixels are waited for when they are first needed.
    Texture(int width, int height, std::string file, std::shared_ptr<PendingImage> pixels);

    Size size() const { return {m_width, m_height}; }
    Region whole() const { return {0, 0, size().width, size().height}; }
    /// Empty for a texture made of an image in memory.
    const std::string& file() const { return m_file; }
    /// True only when no pixel of the region lets anything through.
    bool isOpaque(const Region& region) const;
    /// The part of the region outside of which every pixel is wholly clear, and with it all that filtering reads at its
    /// edges: without area when nothing of the region shows. The region itself until the pixels have been seen, or when
    /// it reaches outside the picture, where the edge pixels may be stretched.
    Region shownPart(const Region& region) const;

    /// How many textures exist.
    static int liveCount();

protected:
    ~Texture() override;

private:
    friend class TextureStore;

    /// Where the picture lies on an atlas page.
    struct Slot {
        unsigned page = 0;
        Vec2 corner;
        int atlasGeneration = -1;
    };

    /// Reads which blocks are opaque and where anything shows.
    void surveyPixels();

    int m_width;
    int m_height;
    std::string m_file;
    Image m_pixels;
    std::shared_ptr<PendingImage> m_pending;
    /// For each corner of a grid of blocks, how many blocks above and left of it are not wholly opaque.
    std::vector<int> m_translucentBlocks;
    /// The smallest rectangle around the pixels that are not wholly clear, once they have been seen.
    std::optional<Region> m_shown;
    Slot m_slot;
    unsigned m_ownTexture = 0;
    bool m_repeats = false;
    long long m_lastUsedFrame = 0;
    int m_lastUsedScene = 0;
};

}  // namespace engine
