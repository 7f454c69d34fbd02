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

bool TextureStore::Room::holds(const Room& other) const {
    return other.x >= x && other.y >= y && other.x + other.width <= x + width && other.y + other.height <= y + height;
}

bool TextureStore::Room::overlaps(const Room& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

std::optional<Vec2> TextureStore::Page::claim(int width, int height) {
    // The picture goes where it leaves the least room beside it, on its shorter side and then on its longer one.
    // Shelves would leave the room above a short picture on a tall shelf unused, which took a battle a third page.
    std::optional<Room> best;
    std::pair<int, int> bestFit;
    for (const Room& room : rooms) {
        if (room.width < width || room.height < height) continue;
        const int across = room.width - width;
        const int down = room.height - height;
        const std::pair fit{std::min(across, down), std::max(across, down)};
        if (!best || fit < bestFit) {
            best = Room{room.x, room.y, width, height};
            bestFit = fit;
        }
    }
    if (!best) return std::nullopt;

    // Each room that the picture takes a part of gives way to the largest rooms beside that part.
    const Room used = *best;
    std::vector<Room> left;
    for (const Room& room : rooms) {
        if (!room.overlaps(used)) {
            left.push_back(room);
            continue;
        }
        const int right = used.x + used.width;
        const int bottom = used.y + used.height;
        if (used.x > room.x) left.push_back({room.x, room.y, used.x - room.x, room.height});
        if (right < room.x + room.width) left.push_back({right, room.y, room.x + room.width - right, room.height});
        if (used.y > room.y) left.push_back({room.x, room.y, room.width, used.y - room.y});
        if (bottom < room.y + room.height) left.push_back({room.x, bottom, room.width, room.y + room.height - bottom});
    }
    rooms.clear();
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Of two alike, the first stays.
        const auto within = [&](std::size_t other) {
            return other != i && left[other].holds(left[i]) && (!left[i].holds(left[other]) || other < i);
        };
        bool inside = false;
        for (std::size_t other = 0; other < left.size() && !inside; ++other) inside = within(other);
        if (!inside) rooms.push_back(left[i]);
    }
    return Vec2{static_cast<float>(used.x), static_cast<float>(used.y)};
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
            m_pages.push_back({device().createTexture(kPageWidth, kPageHeight), {{0, 0, kPageWidth, kPageHeight}}});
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
