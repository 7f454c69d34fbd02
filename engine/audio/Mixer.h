#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/HeldBytes.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// A sound file, decoded into the format of the device.
struct Sound {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> samples;
    long long microseconds;
    HeldBytes held = {};
};

/// The audio device and its numbered channels. Where there is no device, it mixes into one that nobody hears.
class Mixer {
public:
    static constexpr int kChannelCount = 64;

    Mixer();
    ~Mixer();

    /// Null, and a line in the log, when the file is missing or broken. Safe on any thread.
    std::shared_ptr<Sound> decode(const std::string& path);

    /// Plays the file looping, read from its bytes as it plays instead of decoded whole first, in place of the stream
    /// that played before. False, and a line in the log, when the file is missing or broken.
    bool stream(const std::string& path, float volume);
    void stopStream();
    void setStreamPaused(bool paused);
    void setStreamVolume(float volume);

    /// These do nothing for a channel below 0: SDL_mixer would take it for all channels.
    void play(int channel, const Sound& sound, float volume, bool loop);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setVolume(int channel, float volume);

    /// Waits for a decode under way and ends the device's thread. Everything does nothing afterwards.
    void close();

private:
    /// Held while decoding: the decoders set themselves up on first use, without a lock of their own.
    std::mutex m_decoding;
    bool m_open = false;
    /// What the stream reads from, for as long as it plays.
    std::string m_streamBytes;
    _Mix_Music* m_stream = nullptr;
};

}  // namespace engine
