#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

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
    bool empty() const { return m_pixels.empty(); }
    /// `y` counts from the top.
    Color& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Color& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color> m_pixels;
};

}  // namespace engine
