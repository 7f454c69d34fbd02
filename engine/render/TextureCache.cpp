#include "engine/render/TextureCache.h"

#include <SDL_cpuinfo.h>

#include <algorithm>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/base/Workers.h"
#include "engine/io/Files.h"
#include "engine/render/PendingImage.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

/// How many threads decode pictures beside the main thread, which takes on a picture that it needs before any of
/// them has begun it. A screen seen for the first time asks for a hundred small pictures at once.
int pictureThreads() {
    constexpr int kMost = 4;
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

/// The list of the pictures to decode early, in the writable directory.
std::string earlyPicturesFile() {
    return files().writableDirectory() + "early-pictures";
}

/// Enough for the backdrops of the first screens; more would only compete with them for the workers.
constexpr std::size_t kEarlyPicturesKept = 4;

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
    std::shared_ptr<PendingImage> pending;
    const auto early = std::ranges::find(m_early, *bytes, &EarlyPicture::bytes);
    if (early != m_early.end()) {
        Ref<Texture> uploaded = std::move(early->texture);
        pending = std::move(early->pending);
        m_early.erase(early);
        // Unless it was let go of meanwhile, as an idle picture.
        if (uploaded && TextureStore::reclaimableBytes(*uploaded) > 0) return (m_textures[file] = uploaded).get();
    }
    if (!pending) pending = std::make_shared<PendingImage>(std::move(*bytes), file);
    return m_textures[file] = make<Texture>(header->width, header->height, file, std::move(pending));
}

void TextureCache::decodeAside(std::shared_ptr<PendingImage> pending) {
    if (!m_pictureWorkers) m_pictureWorkers = startWorkers(pictureThreads());
    m_pictureWorkers->post([pending = std::move(pending)] { pending->decode(); });
}

void TextureCache::decodeEarlyPictures() {
    m_earlyPaths.clear();
    // None before the first run has shown its first screens.
    const auto list = files().exists(earlyPicturesFile()) ? files().read(earlyPicturesFile()) : std::nullopt;
    if (!list) return;
    // Split by hand, as clang cannot split a view of the standard library that it compiles against.
    for (std::size_t begin = 0, end = 0; begin < list->size(); begin = end + 1) {
        end = std::min(list->find('\n', begin), list->size());
        const std::string path = list->substr(begin, end - begin);
        if (path.empty() || m_earlyPaths.size() == kEarlyPicturesKept) continue;
        m_earlyPaths.push_back(path);
        auto bytes = files().read(path);
        const auto header = bytes ? Image::readHeader(*bytes, path) : std::nullopt;
        if (!header || !header->png) continue;
        auto pending = std::make_shared<PendingImage>(*bytes, path);
        decodeAside(pending);
        m_early.push_back({path, std::move(*bytes), header->width, header->height, std::move(pending)});
    }
}

void TextureCache::uploadEarlyPictures() {
    for (EarlyPicture& early : m_early) {
        if (!early.pending || !early.pending->isReady()) continue;
        early.texture = make<Texture>(early.width, early.height, early.path, std::exchange(early.pending, nullptr));
        textureStore().upload(*early.texture);
    }
}

void TextureCache::keepEarlyPictures(std::vector<std::string> paths) {
    for (EarlyPicture& early : m_early) {
        if (early.pending) early.pending->giveUp();
    }
    m_early.clear();
    if (paths.size() > kEarlyPicturesKept) paths.resize(kEarlyPicturesKept);
    if (paths == m_earlyPaths) return;
    std::string list;
    for (const std::string& path : paths) list += path + '\n';
    writeFile(earlyPicturesFile(), list);
    m_earlyPaths = std::move(paths);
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

void TextureCache::reset() {
    clear();
    m_decoder.reset();
    m_pictureWorkers.reset();
}

TextureCache& textures() {
    return immortal<TextureCache>();
}

}  // namespace engine
