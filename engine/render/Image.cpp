#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

/// SDL_image sets its codecs up on first use, which two threads must not do at once.
void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

constexpr std::size_t kPngWidthOffset = 16;

/// 0 unless the header comes first, as it must: the decoder would pass over a chunk of another kind before it.
std::uint32_t longestSideOfPng(std::string_view bytes) {
    constexpr std::size_t kFirstTypeOffset = 12;
    if (bytes.substr(std::min(kFirstTypeOffset, bytes.size()), 4) != "IHDR") return 0;
    return std::max(bigEndianAt(bytes, kPngWidthOffset, 4), bigEndianAt(bytes, kPngWidthOffset + 4, 4));
}

/// Whether the first chunk is a header of 13 bytes with a depth that its colour type allows, and the one compression
/// and filtering there are.
bool hasSoundPngHeader(std::string_view bytes) {
    constexpr std::size_t kLengthOffset = 8;
    constexpr std::size_t kDepthOffset = 24;
    if (bigEndianAt(bytes, kLengthOffset, 4) != 13 || bytes.substr(kLengthOffset + 4, 4) != "IHDR") return false;
    const std::uint32_t depth = bigEndianAt(bytes, kDepthOffset, 1);
    const std::uint32_t colours = bigEndianAt(bytes, kDepthOffset + 1, 1);
    const bool eightOrSixteen = depth == 8 || depth == 16;
    const bool depthFits = colours == 0   ? depth == 1 || depth == 2 || depth == 4 || eightOrSixteen
                           : colours == 3 ? depth == 1 || depth == 2 || depth == 4 || depth == 8
                                          : (colours == 2 || colours == 4 || colours == 6) && eightOrSixteen;
    return depthFits && bigEndianAt(bytes, kDepthOffset + 2, 2) == 0 && bigEndianAt(bytes, kDepthOffset + 4, 1) <= 1;
}

/// Whether every chunk lies within the bytes, up to the closing one. The decoder does not notice that it has read past
/// the end, and may go on reading chunks out of its stale buffer for ever.
bool chunksEndInside(std::string_view bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
    for (std::size_t at = kSignatureSize; at + kChunkFrame <= bytes.size();) {
        const std::size_t length = bigEndianAt(bytes, at, 4);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return false;
}

/// The sides that the frame header gives, found as the decoder finds that header: a marker is 0xFF and a code, after
/// any further 0xFF, and whatever lies between a segment's end and the next 0xFF is passed over. So none can hide a
/// frame header from this walk. 0 when the scan or the end comes first.
std::uint32_t longestSideOfJpeg(std::string_view bytes) {
    constexpr std::uint32_t kMarker = 0xFF;
    constexpr std::uint32_t kStuffed = 0x00;
    const auto byteAt = [bytes](std::size_t at) { return bigEndianAt(bytes, at, 1); };
    for (std::size_t at = 2; at < bytes.size();) {
        if (byteAt(at) != kMarker) {
            ++at;
            continue;
        }
        while (at + 1 < bytes.size() && byteAt(at + 1) == kMarker) ++at;
        const std::uint32_t code = byteAt(at + 1);
        const bool standsAlone = code == 0x01 || (code >= 0xD0 && code <= 0xD7);
        if (code == kStuffed || standsAlone) {
            at += 2;
        } else if (code == 0xDA || code == 0xD9) {
            return 0;
        } else if (code >> 4 == 0xC && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            // C0 to CF start the frame, except three that define tables.
            return std::max(bigEndianAt(bytes, at + 5, 2), bigEndianAt(bytes, at + 7, 2));
        } else {
            at += 2 + bigEndianAt(bytes, at + 2, 2);
        }
    }
    return 0;
}

/// Four pixels, each read as a little-endian word.
using Words = std::uint32_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");

/// `part * alpha / 255`, rounded to the nearest, without a division: for one word or for four.
template <typename Word>
constexpr Word timesAlpha(Word part, Word alpha) {
    const Word product = part * alpha + 128;
    return (product + (product >> 8)) >> 8;
}

/// Red, green and blue multiplied by alpha.
template <typename Word>
constexpr Word premultipliedWords(Word pixels) {
    const Word alpha = pixels >> 24;
    return timesAlpha<Word>(pixels & 0xFF, alpha) | timesAlpha<Word>(pixels >> 8 & 0xFF, alpha) << 8 |
           timesAlpha<Word>(pixels >> 16 & 0xFF, alpha) << 16 | (pixels & 0xFF000000);
}

template <typename Word>
void premultiplyAt(Color* pixels) {
    Word words;
    std::memcpy(&words, pixels, sizeof words);
    words = premultipliedWords(words);
    std::memcpy(static_cast<void*>(pixels), &words, sizeof words);
}

/// Four at a time in vector instructions, and the rest one by one.
void premultiply(Color* pixels, std::size_t count) {
    constexpr std::size_t kLanes = sizeof(Words) / sizeof(Color);
    std::size_t done = 0;
    for (; done + kLanes <= count; done += kLanes) premultiplyAt<Words>(pixels + done);
    for (; done < count; ++done) premultiplyAt<std::uint32_t>(pixels + done);
}

Color* allocatePixels(std::size_t count, bool cleared) {
    void* const pixels = cleared ? std::calloc(count, sizeof(Color)) : std::malloc(count * sizeof(Color));
    if (!pixels) throw std::bad_alloc();
    return static_cast<Color*>(pixels);
}

/// Keeps what the encoder writes, so that the picture reaches its file whole, through `writeFile`.
std::optional<std::string> encodePng(SDL_Surface& surface) {
    std::string bytes;
    SDL_RWops sink{};
    sink.type = SDL_RWOPS_UNKNOWN;
    sink.hidden.unknown.data1 = &bytes;
    sink.size = [](SDL_RWops*) -> Sint64 { return -1; };
    sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    sink.read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    sink.close = [](SDL_RWops*) { return 0; };
    if (IMG_SavePNG_RW(&surface, &sink, SDL_FALSE) != 0) return std::nullopt;
    return bytes;
}

Color straight(Color pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto divide = [&](int value) { return static_cast<std::uint8_t>(std::min(255, value * 255 / pixel.a)); };
    return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

}  // namespace

Image::Image(int width, int height, Color fill) : m_width(width), m_height(height) {
    if (pixelCount() == 0) return;
    const bool clear = fill.r == 0 && fill.g == 0 && fill.b == 0 && fill.a == 0;
    m_pixels = Pixels(allocatePixels(pixelCount(), clear), std::free);
    m_held = HeldBytes(Holding::Pictures, pixelCount() * sizeof(Color));
    if (!clear) std::fill_n(m_pixels.get(), pixelCount(), fill);
}

Image::Image(int width, int height, Pixels pixels)
    : m_width(width),
      m_height(height),
      m_pixels(std::move(pixels)),
      m_held(Holding::Pictures, pixelCount() * sizeof(Color)) {}

Image::Image(const Image& other) : m_width(other.m_width), m_height(other.m_height) {
    if (other.empty()) return;
    m_pixels = Pixels(allocatePixels(pixelCount(), false), std::free);
    m_held = HeldBytes(Holding::Pictures, pixelCount() * sizeof(Color));
    std::copy_n(other.m_pixels.get(), pixelCount(), m_pixels.get());
}

Image& Image::operator=(const Image& other) {
    if (this != &other) *this = Image(other);
    return *this;
}

Image Image::premultiplied(SDL_Surface& surface) {
    constexpr Uint32 kNotOwned = SDL_PREALLOC | SDL_RLEACCEL | SDL_DONTFREE;
    const bool adoptable = surface.format->format == SDL_PIXELFORMAT_RGBA32 && (surface.flags & kNotOwned) == 0 &&
                           surface.pitch == surface.w * static_cast<int>(sizeof(Color));
    Image image;
    if (adoptable) {
        // SDL frees a surface's own pixels by how it allocated them; they are freed the same way here.
        image = Image(
            surface.w, surface.h,
            Pixels(static_cast<Color*>(surface.pixels), surface.flags & SDL_SIMD_ALIGNED ? SDL_SIMDFree : SDL_free));
        surface.pixels = nullptr;
    } else {
        image = Image(surface.w, surface.h,
                      Pixels(allocatePixels(std::size_t{1} * surface.w * surface.h, false), std::free));
        for (int y = 0; y < surface.h; ++y) {
            std::memcpy(&image.at(0, y), static_cast<const char*>(surface.pixels) + y * surface.pitch,
                        surface.w * sizeof(Color));
        }
    }
    if (!image.empty()) premultiply(image.m_pixels.get(), image.pixelCount());
    return image;
}

Image Image::opaque(const SDL_Surface& surface) {
    Image image(surface.w, surface.h, Pixels(allocatePixels(std::size_t{1} * surface.w * surface.h, false), std::free));
    for (int y = 0; y < surface.h; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        Color* to = &image.at(0, y);
        for (int x = 0; x < surface.w; ++x, from += 3) to[x] = {from[0], from[1], from[2], 255};
    }
    return image;
}

std::optional<Image::Header> Image::readHeader(std::string_view bytes, std::string_view name) {
    const auto refuse = [&](std::string_view fault) {
        logBadFile(name, fault);
        return std::nullopt;
    };
    const bool isPng = bytes.starts_with(kPngSignature);
    if (!isPng && !bytes.starts_with(kJpegSignature)) return refuse("not a PNG or JPEG picture");
    // Asked of the header first, so that a few bytes cannot make the decoder claim gigabytes.
    const std::uint32_t side = isPng ? longestSideOfPng(bytes) : longestSideOfJpeg(bytes);
    if (side == 0) return refuse("the picture has no size");
    if (side > kMaxSide || bytes.size() > INT_MAX) return refuse("the picture is too large");
    if (!isPng) return Header{};
    if (!chunksEndInside(bytes)) return refuse("the picture is cut short");
    if (!hasSoundPngHeader(bytes)) return refuse("the picture's header is not sound");
    const Header header{.png = true,
                        .width = static_cast<int>(bigEndianAt(bytes, kPngWidthOffset, 4)),
                        .height = static_cast<int>(bigEndianAt(bytes, kPngWidthOffset + 4, 4))};
    // A texture of this size is handed out before decoding, which would refuse it.
    if (header.width == 0 || header.height == 0) return refuse("the picture has no size");
    return header;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name) {
    const auto header = readHeader(bytes, name);
    if (!header) return std::nullopt;
    startCodecs();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadTyped_RW(source, SDL_TRUE, header->png ? "PNG" : "JPG"), SDL_FreeSurface);
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24) return opaque(*surface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        logBadFile(name, SDL_GetError());
        return std::nullopt;
    }
    return premultiplied(*surface);
}

std::optional<Image> Image::load(const std::string& file) {
    const auto bytes = files().read(file);
    return bytes ? decode(*bytes, file) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    std::vector<Color> pixels(pixelCount());
    std::transform(m_pixels.get(), m_pixels.get() + pixelCount(), pixels.begin(), straight);
    startCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), m_width, m_height, 32,
                                                             m_width * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    const auto bytes = surface ? encodePng(*surface) : std::nullopt;
    if (!bytes) {
        logBadFile(path, SDL_GetError());
        return false;
    }
    return writeFile(path, *bytes);
}

}  // namespace engine
