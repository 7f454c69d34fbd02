#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Where a texture's pixels lie in the graphics driver.
struct Placement {
    unsigned handle = 0;
    /// The texture coordinates of the picture's top left corner, and the step from one pixel to the next.
    Vec2 corner;
    Vec2 step;

    Vec2 texCoordOf(float x, float y) const { return {corner.x + x * step.x, corner.y + y * step.y}; }
};

/// Decides which pixels are kept where. Small pictures and glyphs are packed onto atlas pages as they are first
/// drawn; when the pages have become too many, all are dropped and refill with what is drawn from then on. Large
/// pictures that are not being drawn, and pictures decoded but not drawn, are let go of beyond a limit, the longest
/// unused first: so screens that follow each other keep each other's pictures while there is room, and a map's
/// scene keeps only its own. Private to the renderer.
class TextureStore {
public:
    /// What all pictures may take in memory and in the driver, the atlas pages included, before those that are not
    /// being drawn give way: about what a battle's own pictures take, so that screens without a map never need more.
    static constexpr std::size_t kPicturesKept = std::size_t{44} << 20;
    /// What pictures that are not being drawn may keep however much those drawn take, and while a map is shown.
    static constexpr std::size_t kIdleBytesKept = std::size_t{2} << 20;

    void enrol(Texture& texture);
    void forget(Texture& texture);

    /// Frees what is over the limits. Placements hold until the next call.
    void beginFrame();
    /// Holds the limit for idle pictures also while no frame is drawn (as in the background). What the new scene has
    /// not asked for counts as idle, and what the scene that has just gone drew is let go of last.
    void sceneReplaced();
    /// Has a worker decode the pixels that `place` would otherwise decode, or read from the file again, on the main
    /// thread. Until the next frame the picture counts as drawn.
    void decodeSoon(Texture& texture);
    /// While a map is on the stage, pictures that are not being drawn keep no more than `kIdleBytesKept`.
    void mapEntered();
    void mapExited();
    Placement place(Texture& texture);
    /// Gives the driver a large picture now, as drawing it would.
    void upload(Texture& texture);
    /// False when placing the texture would read its pixels from the file again, which may have changed since its
    /// survey was made. (The survey of pixels not seen yet tells nothing.)
    bool knowsPixelsOf(const Texture& texture) const;
    /// The handle of a texture that holds this picture alone and repeats it.
    unsigned placeRepeating(Texture& texture);
    void releaseAll();

    /// What a texture takes beside the atlas pages and could give back.
    static std::size_t reclaimableBytes(const Texture& texture);

private:
    /// A rectangle of a page, in pixels from its top left.
    struct Room {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool holds(const Room& other) const;
        bool overlaps(const Room& other) const;
    };
    struct Page {
        unsigned handle = 0;
        /// The largest rectangles that nothing uses. They overlap one another, and none lies within another.
        std::vector<Room> rooms = {};

        std::optional<Vec2> claim(int width, int height);
    };

    /// Whether the picture goes onto an atlas page rather than into a texture of its own.
    static bool packs(const Texture& texture);
    void packIntoAtlas(Texture& texture);
    unsigned placeAlone(Texture& texture);
    void dropAtlas();
    void trimIdleTextures();
    /// Lets idle pictures go before this much more is taken, so that those of earlier scenes and those of a new one
    /// are not in memory together beyond the limit.
    void makeRoom(std::size_t bytes);
    /// Drawn in the last frame of this scene, or about to be.
    bool isInUse(const Texture& texture) const;
    static const Image& pixelsOf(Texture& texture);
    static void dropPixels(Texture& texture);
    static void unload(Texture& texture);

    std::unordered_set<Texture*> m_textures;
    std::vector<Texture*> m_idle;
    std::vector<Page> m_pages;
    int m_atlasGeneration = 0;
    /// How many pages the first frame after the last drop filled.
    std::size_t m_pagesNeeded = 0;
    bool m_refilling = false;
    bool m_mayBeOverLimit = false;
    /// What the last trimming kept of pictures not being drawn, and of all, with what has been taken since.
    std::size_t m_idleBytes = 0;
    std::size_t m_keptBytes = 0;
    /// The most that the scene's pictures in use have taken at once, so that those it shows now and then keep their
    /// room.
    std::size_t m_sceneUsedBytes = 0;
    int m_mapsShown = 0;
    long long m_frame = 0;
    /// How many scenes have been replaced.
    int m_scene = 0;
    /// The files of the large pictures that nodes of the first screens have asked for as they entered, in that order.
    std::vector<std::string> m_earlyPictures;
};

TextureStore& textureStore();

}  // namespace engine
