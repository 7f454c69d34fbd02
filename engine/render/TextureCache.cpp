#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"

namespace engine {

/// A thread that works through its jobs in order.
class TextureCache::Decoder {
public:
    ~Decoder() {
        post({});
        m_thread.join();
    }

    /// An empty job ends the thread.
    void post(std::function<void()> job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_posted.notify_one();
    }

private:
    std::function<void()> nextJob() {
        std::unique_lock lock(m_mutex);
        m_posted.wait(lock, [this] { return !m_jobs.empty(); });
        auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_jobs;
    std::thread m_thread{[this] {
        while (const auto job = nextJob()) job();
    }};
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

Texture* TextureCache::load(const std::string& file) {
    if (Texture* known = find(file)) return known;
    auto image = Image::load(file);
    if (!image) return nullptr;
    return m_textures[file] = make<Texture>(std::move(*image), file);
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

    if (!m_decoder) m_decoder = std::make_unique<Decoder>();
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
