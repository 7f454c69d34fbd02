#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/PixelSurvey.h"

namespace engine {

class PendingImage;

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
    /// What the pixels have shown of their alphas, once they have been seen.
    const PixelSurvey& survey() const { return m_survey; }
    /// Has a worker thread decode pixels still to come, because the picture is about to be drawn: a node that shows
    /// it calls this as it enters the running scene. Pixels that nobody asked for are decoded when first drawn.
    void decodeSoon();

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

    int m_width;
    int m_height;
    std::string m_file;
    Image m_pixels;
    std::shared_ptr<PendingImage> m_pending;
    /// Whether a worker has been given `m_pending`.
    bool m_decodeAsked = false;
    PixelSurvey m_survey;
    Slot m_slot;
    unsigned m_ownTexture = 0;
    bool m_repeats = false;
    long long m_lastUsedFrame = 0;
    int m_lastUsedScene = 0;
};

}  // namespace engine
