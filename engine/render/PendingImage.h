#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PixelSurvey.h"

namespace engine {

/// A decoded picture, with what its alphas are like.
struct SurveyedImage {
    Image image;
    PixelSurvey survey;
};

/// The bytes of a picture that a worker thread decodes while the main thread goes on. Whoever needs the pixels first
/// takes them, and decodes them on its own thread if no worker has begun.
class PendingImage {
public:
    PendingImage(std::string bytes, std::string name);

    /// For the worker. Does nothing once someone has begun or given up.
    void decode();
    /// Waits for a decoding under way, or decodes on this thread. Nothing for a broken picture, after its line in
    /// the log. Only once.
    std::optional<SurveyedImage> take();
    /// Whether `take` would return at once.
    bool isReady() const;
    /// A decoding that has not begun will not be.
    void giveUp();

private:
    enum class State { Waiting, Decoding, Done, Over };

    /// With the lock held; gives it up while decoding.
    void decodeHere(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = State::Waiting;
    std::string m_bytes;
    std::string m_name;
    std::optional<SurveyedImage> m_image;
};

}  // namespace engine
