#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/HeldBytes.h"

struct SDL_Surface;

namespace engine {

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

/// Pixels in memory, row by row from the top, with red, green and blue already multiplied by alpha. A plain value:
/// any thread may decode one and hand it on.
class Image {
public:
    /// Larger pictures are refused.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// All transparent unless a pixel to fill it with is given.
    Image(int width, int height, Color fill = {0, 0, 0, 0});
    Image(const Image& other);
    Image& operator=(const Image& other);
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;

    /// What the bytes of a picture tell before they are decoded.
    struct Header {
        bool png = false;
        /// Those of a PNG; a JPEG's are known only once it is decoded.
        int width = 0;
        int height = 0;
    };
    /// Nothing, after one line in the log that names `name`, when the bytes fail the checks that `decode` makes
    /// before it decodes. A PNG that passes may still be broken in its compressed rows.
    static std::optional<Header> readHeader(std::string_view bytes, std::string_view name);
    /// Reads PNG or JPEG. Nothing, after one line in the log that names `name`, when the bytes are neither or broken.
    static std::optional<Image> decode(std::string_view bytes, std::string_view name);
    /// Decodes a file found through the search paths.
    static std::optional<Image> load(const std::string& file);
    /// Replaces the file whole, as `writeFile` does. False, after one line in the log, when it cannot be written.
    bool savePng(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return !m_pixels; }
    /// `y` counts from the top.
    Color& at(int x, int y) { return m_pixels.get()[static_cast<std::size_t>(y) * m_width + x]; }
    const Color& at(int x, int y) const { return m_pixels.get()[static_cast<std::size_t>(y) * m_width + x]; }

private:
    /// Frees the pixels as they were allocated: a decoded picture keeps the decoder's own.
    using Pixels = std::unique_ptr<Color, void (*)(void*)>;

    Image(int width, int height, Pixels pixels);
    /// Takes over the decoder's pixels where it can, and multiplies them by alpha.
    static Image premultiplied(SDL_Surface& surface);
    /// Of three bytes a pixel, red first, in one pass: with every alpha 255 there is nothing to multiply.
    static Image opaque(const SDL_Surface& surface);
    std::size_t pixelCount() const { return static_cast<std::size_t>(m_width) * m_height; }

    int m_width = 0;
    int m_height = 0;
    Pixels m_pixels{nullptr, [](void*) {}};
    HeldBytes m_held;
};

}  // namespace engine
