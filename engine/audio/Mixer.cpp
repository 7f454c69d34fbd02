/*
 * Opens an SDL_mixer device, or SDL's dummy driver when that fails, and plays through it in two
 * ways. Decoded files become shared samples for the numbered channels, while one further file at a
 * time loops as a stream fed from bytes kept in memory. Loading a sound and closing the device
 * exclude each other through `m_decoding`, and `m_open` tells the calls whether there is a device
 * left to use.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kSpeakers = 2;
constexpr int kFramesPerBuffer = 1024;
constexpr long long kBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);
// Since no change is allowed, SDL converts for the hardware itself, and samples keep the layout
// behind `kBytesPerSecond`: 44,100 * 2 * 2 = 176,400.
constexpr int kNoFormatChange = 0;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kFramesPerBuffer, nullptr, kNoFormatChange) == 0) {
        return true;
    }
    // Balances the init above, so that the next attempt starts audio afresh and chooses its driver
    // again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    log(LogLevel::Debug, "audio", "no audio device: playing silently");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

}  // namespace

Mixer::Mixer() : m_open(openDevice() || openSilentDevice()) {
    if (m_open) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        log(LogLevel::Error, "audio", SDL_GetError());
    }
}

Mixer::~Mixer() {
    close();
}

std::shared_ptr<Sound> Mixer::decode(const std::string& path) {
    const auto bytes = files().read(path);
    // Taken after the read, so that a slow disk does not hold up other decodes.
    const std::lock_guard lock(m_decoding);
    if (!bytes || !m_open) return nullptr;

    Mix_Chunk* samples = nullptr;
    if (!bytes->empty() && bytes->size() <= INT_MAX) {
        samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE);
    }
    if (!samples || samples->alen == 0) {
        Mix_FreeChunk(samples);
        logBadFile(path, "is not a sound");
        return nullptr;
    }
    // 352,800 bytes give 352,800 * 1,000,000 / 176,400 = 2,000,000 microseconds; the product is
    // formed in 64 bits.
    return std::make_shared<Sound>(Sound{{samples, Mix_FreeChunk},
                                         samples->alen * 1'000'000LL / kBytesPerSecond,
                                         HeldBytes(Holding::Sound, samples->alen)});
}

bool Mixer::stream(const std::string& path, float volume) {
    stopStream();
    auto bytes = files().read(path);
    const std::lock_guard lock(m_decoding);
    if (!bytes || !m_open) return false;
    if (!bytes->empty() && bytes->size() <= INT_MAX) {
        // Moved before loading, because the stream keeps reading from this member's memory.
        m_streamBytes = std::move(*bytes);
        m_stream =
            Mix_LoadMUS_RW(SDL_RWFromConstMem(m_streamBytes.data(), static_cast<int>(m_streamBytes.size())), SDL_TRUE);
    }
    if (!m_stream || Mix_PlayMusic(m_stream, -1) != 0) {
        stopStream();
        logBadFile(path, "is not a sound");
        return false;
    }
    setStreamVolume(volume);
    return true;
}

void Mixer::stopStream() {
    if (!m_stream) return;
    Mix_HaltMusic();
    // The music is freed before the bytes it reads from. Swapping with an empty string releases
    // their memory, which `clear` need not do.
    Mix_FreeMusic(std::exchange(m_stream, nullptr));
    std::string().swap(m_streamBytes);
}

void Mixer::setStreamPaused(bool paused) {
    if (m_stream) (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

void Mixer::setStreamVolume(float volume) {
    if (m_stream) Mix_VolumeMusic(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::play(int channel, const Sound& sound, float volume, bool loop) {
    // Set first, so that the sound does not begin at the channel's previous volume.
    setVolume(channel, volume);
    if (m_open && channel >= 0) Mix_PlayChannel(channel, sound.samples.get(), loop ? -1 : 0);
}

void Mixer::stop(int channel) {
    if (m_open && channel >= 0) Mix_HaltChannel(channel);
}

void Mixer::setPaused(int channel, bool paused) {
    if (m_open && channel >= 0) (paused ? Mix_Pause : Mix_Resume)(channel);
}

void Mixer::setVolume(int channel, float volume) {
    if (m_open && channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::close() {
    // `stopStream` takes no lock, so it can be called while this one is held.
    const std::lock_guard lock(m_decoding);
    if (!m_open) return;
    stopStream();
    m_open = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
