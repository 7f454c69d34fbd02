#include "engine/render/TextureStore.h"

#include <tuple>

#include "engine/base/Immortal.h"
#include "engine/io/Files.h"
#include "engine/render/Device.h"
#include "engine/render/PendingImage.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Half as high as wide, so that the last page, which is seldom full, holds less room that nothing uses.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr std::size_t kPageBytes = sizeof(Color) * kPageWidth * kPageHeight;
constexpr std::size_t kPagesKept = 6;
constexpr int kLongestPackedSide = 1024;
constexpr int kLargestPackedArea = 512 * 512;
/// Shelf heights are rounded up to this, so that pictures of nearly one height share a shelf.
constexpr int kShelfStep = 8;
/// The first screens, whose large pictures the next run decodes while it launches: the one shown as the program
/// starts and the one after it.
constexpr int kEarlyScenes = 2;

/// The image with its outermost pixels doubled all around, so that filtering never reaches a neighbour on the page.
Image withBorder(const Image& image) {
    Image padded(image.width() + 2, image.height() + 2);
    if (image.empty()) return padded;
    for (int y = 0; y < padded.height(); ++y) {
        const Color* const row = &image.at(0, std::clamp(y - 1, 0, image.height() - 1));
        padded.at(0, y) = row[0];
        std::copy_n(row, image.width(), &padded.at(1, y));
        padded.at(image.width() + 1, y) = row[image.width() - 1];
    }
    return padded;
}

}  // namespace

std::optional<Vec2> TextureStore::Page::claim(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + width <= kPageWidth;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool wasteful = !best || best->height > rounded * 3 / 2;
    if (wasteful && top + rounded <= kPageHeight) best = &shelves.emplace_back(Shelf{top, rounded});
    if (!best) return std::nullopt;
    return Vec2{std::exchange(best->used, best->used + width), best->top};
}

void TextureStore::enrol(Texture& texture) {
    m_textures.insert(&texture);
    texture.m_lastUsedFrame = m_frame;
    texture.m_lastUsedScene = m_scene;
    m_mayBeOverLimit |= !texture.m_file.empty();
}

void TextureStore::forget(Texture& texture) {
    unload(texture);
    m_textures.erase(&texture);
}

void TextureStore::beginFrame() {
    if (std::exchange(m_refilling, false)) m_pagesNeeded = m_pages.size();
    if (m_pages.size() > std::max(kPagesKept, m_pagesNeeded + 1)) {
        dropAtlas();
        m_refilling = true;
    }
    if (m_mayBeOverLimit) trimIdleTextures();
    ++m_frame;
}

void TextureStore::sceneReplaced() {
    if (++m_scene == kEarlyScenes + 1) textures().keepEarlyPictures(std::exchange(m_earlyPictures, {}));
    m_sceneUsedBytes = 0;
    trimIdleTextures();
}

bool TextureStore::packs(const Texture& texture) {
    const int width = texture.m_width;
    const int height = texture.m_height;
    return width <= kLongestPackedSide && height <= kPageHeight - 2 && width * height <= kLargestPackedArea;
}

Placement TextureStore::place(Texture& texture) {
    texture.m_lastUsedScene = m_scene;
    if (!packs(texture)) return {placeAlone(texture), {}, {1.f / texture.m_width, 1.f / texture.m_height}};
    if (texture.m_slot.atlasGeneration != m_atlasGeneration) packIntoAtlas(texture);
    return {texture.m_slot.page, texture.m_slot.corner, {1.f / kPageWidth, 1.f / kPageHeight}};
}

void TextureStore::upload(Texture& texture) {
    placeAlone(texture);
}

void TextureStore::decodeSoon(Texture& texture) {
    // As good as drawn: pictures that are not give way to it, in the frame to come as well.
    texture.m_lastUsedFrame = m_frame;
    texture.m_lastUsedScene = m_scene;
    if (m_scene <= kEarlyScenes && !texture.m_file.empty() && !packs(texture)) {
        auto path = files().find(texture.m_file);
        if (path && std::ranges::find(m_earlyPictures, *path) == m_earlyPictures.end()) {
            m_earlyPictures.push_back(std::move(*path));
        }
    }
    if (!knowsPixelsOf(texture)) {
        auto bytes = files().read(texture.m_file);
        if (!bytes) return;  // placing reports it
        // Until they are decoded, the survey of the old pixels would tell of a file that may have changed since.
        texture.m_survey = {};
        texture.m_pending = std::make_shared<PendingImage>(std::move(*bytes), texture.m_file);
    }
    if (!texture.m_pending || std::exchange(texture.m_decodeAsked, true)) return;
    makeRoom(reclaimableBytes(texture));
    textures().decodeAside(texture.m_pending);
}

void TextureStore::mapEntered() {
    ++m_mapsShown;
    trimIdleTextures();
}

void TextureStore::mapExited() {
    --m_mapsShown;
}

bool TextureStore::knowsPixelsOf(const Texture& texture) const {
    // A small picture may have a texture of its own as well, to repeat it, but is drawn from the atlas.
    const bool placed =
        packs(texture) ? texture.m_slot.atlasGeneration == m_atlasGeneration : texture.m_ownTexture != 0;
    return placed || texture.m_pending || !texture.m_pixels.empty() || texture.m_file.empty();
}

unsigned TextureStore::placeRepeating(Texture& texture) {
    texture.m_lastUsedScene = m_scene;
    const unsigned handle = placeAlone(texture);
    if (!std::exchange(texture.m_repeats, true)) device().makeRepeating(handle);
    return handle;
}

void TextureStore::releaseAll() {
    dropAtlas();
    for (Texture* texture : m_textures) unload(*texture);
}

std::size_t TextureStore::reclaimableBytes(const Texture& texture) {
    const bool decoded = !texture.m_pixels.empty() || (texture.m_pending && texture.m_decodeAsked);
    const int copies = (texture.m_ownTexture != 0) + (!texture.m_file.empty() && decoded);
    return sizeof(Color) * texture.m_width * texture.m_height * copies;
}

void TextureStore::packIntoAtlas(Texture& texture) {
    const Image padded = withBorder(pixelsOf(texture));
    dropPixels(texture);
    for (std::size_t index = 0;; ++index) {
        if (index == m_pages.size()) {
            makeRoom(kPageBytes);
            m_pages.push_back({device().createTexture(kPageWidth, kPageHeight)});
        }
        Page& page = m_pages[index];
        if (const auto corner = page.claim(padded.width(), padded.height())) {
            device().upload(page.handle, *corner, padded);
            texture.m_slot = {page.handle, Vec2{(corner->x + 1) / kPageWidth, (corner->y + 1) / kPageHeight},
                              m_atlasGeneration};
            return;
        }
    }
}

unsigned TextureStore::placeAlone(Texture& texture) {
    texture.m_lastUsedFrame = m_frame;
    if (texture.m_ownTexture == 0) {
        texture.m_ownTexture = device().createTexture(pixelsOf(texture));
        dropPixels(texture);
        m_mayBeOverLimit = true;
    }
    return texture.m_ownTexture;
}

void TextureStore::dropAtlas() {
    for (const Page& page : m_pages) device().deleteTexture(page.handle);
    m_pages.clear();
    ++m_atlasGeneration;
}

void TextureStore::trimIdleTextures() {
    std::size_t idleBytes = 0;
    std::size_t usedBytes = m_pages.size() * kPageBytes;
    bool decoding = false;
    m_idle.clear();
    for (Texture* texture : m_textures) {
        if (texture->m_pending && texture->m_pending->isReady()) pixelsOf(*texture);
        decoding |= texture->m_pending && texture->m_decodeAsked;
        const std::size_t bytes = reclaimableBytes(*texture);
        if (bytes == 0) continue;
        if (isInUse(*texture)) {
            usedBytes += bytes;
        } else {
            idleBytes += bytes;
            m_idle.push_back(texture);
        }
    }
    // The longest unused first, and of those unused as long the largest, which frees the most for one decoding.
    std::ranges::sort(m_idle, {}, [](const Texture* texture) {
        return std::tuple(texture->m_lastUsedScene, texture->m_lastUsedFrame, ~reclaimableBytes(*texture));
    });
    m_sceneUsedBytes = std::max(m_sceneUsedBytes, usedBytes);
    const std::size_t room = m_mapsShown > 0
                                 ? kIdleBytesKept
                                 : std::max(kIdleBytesKept, kPicturesKept - std::min(kPicturesKept, m_sceneUsedBytes));
    for (Texture* texture : m_idle) {
        if (idleBytes <= room) break;
        idleBytes -= reclaimableBytes(*texture);
        unload(*texture);
    }
    m_idleBytes = idleBytes;
    m_keptBytes = usedBytes + idleBytes;
    // Until every picture has arrived, it may bring the idle ones over the limit.
    m_mayBeOverLimit = decoding;
}

void TextureStore::makeRoom(std::size_t bytes) {
    m_keptBytes += bytes;
    if (m_idleBytes > kIdleBytesKept && m_keptBytes > kPicturesKept) trimIdleTextures();
}

bool TextureStore::isInUse(const Texture& texture) const {
    return texture.m_lastUsedFrame == m_frame && texture.m_lastUsedScene == m_scene;
}

const Image& TextureStore::pixelsOf(Texture& texture) {
    std::optional<Image> image;
    std::optional<PixelSurvey> survey;
    if (texture.m_pending) {
        // Surveyed by whichever thread decoded it.
        if (auto decoded = std::exchange(texture.m_pending, nullptr)->take()) {
            image = std::move(decoded->image);
            survey = std::move(decoded->survey);
        }
    } else if (texture.m_pixels.empty() && !texture.m_file.empty()) {
        image = Image::load(texture.m_file);
    } else {
        return texture.m_pixels;
    }
    // Nodes were laid out for the size that the header gave, so a picture that does not decode to it shows as
    // nothing: one broken inside, or a file that has changed since.
    const bool usable = image && image->width() == texture.m_width && image->height() == texture.m_height;
    texture.m_pixels = usable ? std::move(*image) : Image(texture.m_width, texture.m_height);
    texture.m_survey = usable && survey ? std::move(*survey) : PixelSurvey(texture.m_pixels);
    return texture.m_pixels;
}

void TextureStore::dropPixels(Texture& texture) {
    if (texture.m_file.empty()) return;
    texture.m_pixels = {};
    texture.m_decodeAsked = false;
    if (texture.m_pending) std::exchange(texture.m_pending, nullptr)->giveUp();
}

void TextureStore::unload(Texture& texture) {
    if (texture.m_ownTexture != 0) device().deleteTexture(std::exchange(texture.m_ownTexture, 0));
    texture.m_repeats = false;
    dropPixels(texture);
}

TextureStore& textureStore() {
    return immortal<TextureStore>();
}

}  // namespace engine
