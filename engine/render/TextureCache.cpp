#include "engine/render/TextureCache.h"

#include <SDL_cpuinfo.h>

#include <algorithm>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/base/Workers.h"
#include "engine/io/Files.h"
#include "engine/render/PendingImage.h"

namespace engine {
namespace {

/// How many threads decode pictures beside the main thread, which takes on a picture that it needs before any of
/// them has begun it.
int pictureThreads() {
    constexpr int kMost = 2;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMost);
}

/// SDL works out what the processor can do when first asked, and keeps it without a lock, so a thread that asks while
/// another is at it may be told of nothing. The audio device, if it opened then on the main thread, would keep no
/// sample converters for good, and no sound would play. So it is asked here, before a decoding thread starts. (The
/// threads that decode sound start only once the device, which asks as it opens, is open.)
std::unique_ptr<Workers> startWorkers(int threads) {
    SDL_HasSSE2();
    return std::make_unique<Workers>(threads);
}

}  // namespace

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    if (Texture* known = find(file)) return known;
    auto bytes = files().read(file);
    const auto header = bytes ? Image::readHeader(*bytes, file) : std::nullopt;
    if (!header) return nullptr;
    if (!header->png) {
        auto image = Image::decode(*bytes, file);
        return image ? (m_textures[file] = make<Texture>(std::move(*image), file)).get() : nullptr;
    }
    // Its size is all that a caller needs at once: the pixels are decoded later, and waited for when first drawn.
    auto pending = std::make_shared<PendingImage>(std::move(*bytes), file);
    return m_textures[file] = make<Texture>(header->width, header->height, file, std::move(pending));
}

void TextureCache::decodeAside(std::shared_ptr<PendingImage> pending) {
    if (!m_pictureWorkers) m_pictureWorkers = startWorkers(pictureThreads());
    m_pictureWorkers->post([pending = std::move(pending)] { pending->decode(); });
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> done) {
    struct Load {
        std::string file;
        std::function<void(Texture*)> done;
        std::optional<Image> image = {};
        PendingWork pending = {};
    };
    // Owned by `finish` alone, which is moved from thread to thread: what `done` holds must go on the main thread.
    auto load = std::make_shared<Load>(Load{file, std::move(done)});
    Load* const shared = load.get();
    std::function<void()> finish = [this, load = std::move(load)] {
        if (load->image && !find(load->file)) {
            m_textures[load->file] = make<Texture>(std::move(*load->image), load->file);
        }
        if (load->done) load->done(find(load->file));
    };
    if (find(file)) return postToMainThread(std::move(finish));

    if (!m_decoder) m_decoder = startWorkers(1);
    m_decoder->post([shared, finish = std::move(finish)]() mutable {
        shared->image = Image::load(shared->file);
        postToMainThread(std::exchange(finish, nullptr));
    });
}

Texture* TextureCache::add(const std::string& key, Image image) {
    return m_textures[key] = make<Texture>(std::move(image));
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

TextureCache& textures() {
    return immortal<TextureCache>();
}

}  // namespace engine
