/*
 * Lets two threads share one decoding: whichever calls `decode` or `take` first while the state is
 * Waiting does the work, and the mutex guards state, bytes and result.
 */
#include "engine/render/PendingImage.h"

#include <utility>

namespace engine {

PendingImage::PendingImage(std::string bytes, std::string name) : m_bytes(std::move(bytes)), m_name(std::move(name)) {}

void PendingImage::decode() {
    std::unique_lock lock(m_mutex);
    if (m_state == State::Waiting) decodeHere(lock);
}

std::optional<SurveyedImage> PendingImage::take() {
    std::unique_lock lock(m_mutex);
    if (m_state == State::Waiting) decodeHere(lock);
    m_done.wait(lock, [this] { return m_state != State::Decoding; });
    // From here on a second `take` gets nothing at once, and a late worker finds nothing to do.
    m_state = State::Over;
    return std::exchange(m_image, std::nullopt);
}

bool PendingImage::isReady() const {
    const std::lock_guard lock(m_mutex);
    return m_state == State::Done;
}

void PendingImage::giveUp() {
    const std::lock_guard lock(m_mutex);
    if (m_state == State::Waiting) m_state = State::Over;
    // A swap frees the memory, which `clear` may keep. A decoding under way has already moved the
    // bytes out.
    std::string().swap(m_bytes);
}

void PendingImage::decodeHere(std::unique_lock<std::mutex>& lock) {
    m_state = State::Decoding;
    const std::string bytes = std::move(m_bytes);
    // `isReady` and `giveUp` need not wait while this decodes, and Decoding keeps other threads
    // from starting too.
    lock.unlock();
    std::optional<SurveyedImage> image;
    if (auto decoded = Image::decode(bytes, m_name)) {
        PixelSurvey survey(*decoded);
        image = SurveyedImage{std::move(*decoded), std::move(survey)};
    }
    lock.lock();
    m_image = std::move(image);
    m_state = State::Done;
    m_done.notify_all();
}

}  // namespace engine
