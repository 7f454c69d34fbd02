/*
 * Finds fonts by file name and turns their characters into textures through FreeType. Opened fonts
 * stay in one shared library, keyed by file. Each font keeps two caches: characters, with a face,
 * an index and an advance that hold at every size, and glyphs, with the picture for one size and
 * outline. A glyph request rounds its sizes to a key and rasterises only when that key is not
 * cached.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <set>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// When a font's glyphs have more pixels than this, it forgets them; labels keep those they show.
constexpr float kGlyphPixelsKept = 2 << 20;
constexpr float kLargestPixelSize = 1024;

struct Library {
    Library() {
        FT_Init_FreeType(&freeType);
        FT_Stroker_New(freeType, &stroker);
    }

    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    /// Null for a broken file.
    std::map<std::string, std::unique_ptr<Font>> fonts;
    std::set<std::string> reportedMissing;
    // Never read, so it has no face: its characters keep the default advance and rasterise to
    // nothing.
    Font blank;
};

/// In FreeType's 64ths, to the nearest quarter of a pixel so that near sizes share their glyphs.
long toFixed(float pixels) {
    // For example, 12.3 pixels become 49 quarters, which is 784 or 12.25 pixels; an outline below
    // an eighth of a pixel becomes 0 and is not stroked.
    return std::lround(std::clamp(pixels, 0.f, kLargestPixelSize) * 4) * 16;
}

Image whiteImageOf(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            // The colour is premultiplied, so white at half coverage is 128 in all four channels.
            image.at(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

}  // namespace

Font& Font::named(const std::string& file) {
    Font* font = file.empty() ? nullptr : open(file);
    if (!font) font = open(kDefaultFont);
    return font ? *font : immortal<Library>().blank;
}

Font::~Font() {
    if (m_face) FT_Done_Face(m_face);
}

Font* Font::open(const std::string& file) {
    Library& library = immortal<Library>();
    if (const auto known = library.fonts.find(file); known != library.fonts.end()) return known->second.get();
    // A missing file is looked for again the next time: it may yet be unpacked or downloaded.
    if (!files().exists(file)) {
        if (library.reportedMissing.insert(file).second) logBadFile(file, "no such font");
        return nullptr;
    }
    auto font = std::make_unique<Font>();
    if (!font->read(file)) font.reset();
    // A broken file is kept as null, so later calls end at the lookup above and neither read nor
    // log it again.
    return (library.fonts[file] = std::move(font)).get();
}

bool Font::read(const std::string& file) {
    auto bytes = files().read(file);
    if (!bytes) return false;
    // FreeType does not copy the bytes, so they must stay in place, unchanged, for as long as the
    // face lives.
    m_bytes = std::move(*bytes);
    const FT_Error error =
        FT_New_Memory_Face(immortal<Library>().freeType, reinterpret_cast<const FT_Byte*>(m_bytes.data()),
                           static_cast<FT_Long>(m_bytes.size()), 0, &m_face);
    if (error || !FT_IS_SCALABLE(m_face) || m_face->units_per_EM == 0 || m_face->ascender <= m_face->descender) {
        logBadFile(file, "not a scalable font");
        return false;
    }
    const float em = m_face->units_per_EM;
    m_ascent = m_face->ascender / em;
    // The descender is normally negative: 800 and -200 in an em of 1000 give a line height of 1.
    m_lineHeight = static_cast<float>(m_face->ascender - m_face->descender) / em;
    return true;
}

const Font::Character& Font::characterFor(char32_t code) {
    const auto [entry, isNew] = m_characters.try_emplace(code);
    Character& character = entry->second;
    if (!isNew || !m_face) return character;

    character.face = m_face;
    character.index = FT_Get_Char_Index(m_face, code);
    // Index 0 means that the face lacks the character. If the fallback lacks it too, the font's
    // own index 0 stays.
    const Font* const fallback = character.index == 0 ? open(kFallbackFont) : nullptr;
    if (const unsigned index = fallback ? FT_Get_Char_Index(fallback->m_face, code) : 0) {
        character.face = fallback->m_face;
        character.index = index;
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(character.face, character.index, FT_LOAD_NO_SCALE, &advance);
    // Divided by the em of the face chosen, since the fallback's may differ from this font's.
    character.advance = static_cast<float>(advance) / character.face->units_per_EM;
    return character;
}

Glyph Font::glyph(char32_t code, Vec2 pixelSize, float outline) {
    const GlyphKey key{code, toFixed(pixelSize.x), toFixed(pixelSize.y), toFixed(outline)};
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
    if (m_glyphPixels > kGlyphPixelsKept) {
        m_glyphs.clear();
        m_glyphPixels = 0;
    }
    // An empty result is cached as well, so a blank or failing character is not tried again until
    // the cache is cleared.
    Glyph made = m_glyphs[key] = rasterise(key);
    if (made.texture) m_glyphPixels += made.texture->size().width * made.texture->size().height;
    return made;
}

Glyph Font::rasterise(const GlyphKey& key) {
    const Character& character = characterFor(key.code);
    FT_Glyph shape = nullptr;
    // Light hinting sharpens the horizontal edges and leaves the widths as they were measured.
    if (!character.face || FT_Set_Char_Size(character.face, key.width, key.height, 0, 0) ||
        FT_Load_Glyph(character.face, character.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(character.face->glyph, &shape)) {
        return {};
    }
    if (key.outline > 0) {
        const FT_Stroker stroker = immortal<Library>().stroker;
        FT_Stroker_Set(stroker, key.outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, which gives a filled, grown shape and not a ring, and frees
        // the shape it replaces.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    }
    Glyph glyph;
    // On success the bitmap replaces the outline, which is freed; on failure the outline stays.
    // Either way one shape is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(shape);
        if (Image image = whiteImageOf(picture.bitmap); !image.empty()) {
            // FreeType gives the top edge above the baseline: a top of 10 and a height of 14 put
            // the bottom at -4.
            glyph.offset = {picture.left, picture.top - image.height()};
            glyph.texture = make<Texture>(std::move(image));
        }
    }
    FT_Done_Glyph(shape);
    return glyph;
}

}  // namespace engine
