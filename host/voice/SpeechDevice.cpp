#include "host/voice/SpeechDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace host {
namespace {

constexpr int kSamplesPerBuffer = 512;

/// The engine falls back to a silent driver when there is no sound hardware. It has a microphone that hears nothing,
/// which counts as one only when the user has asked for that driver.
bool HasRealDriver() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && (std::string_view(driver) != "dummy" || std::getenv("SDL_AUDIODRIVER"));
}

}  // namespace

void SpeechDevice::Prepare() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) SDL_InitSubSystem(SDL_INIT_AUDIO);
}

SpeechDevice::SpeechDevice(Kind kind) {
    if (!HasRealDriver()) return;
    SDL_AudioSpec format{};
    format.freq = kSamplesPerMs * 1000;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = kSamplesPerBuffer;
    m_id = SDL_OpenAudioDevice(nullptr, kind == Kind::Microphone, &format, nullptr, 0);
    if (IsOpen()) SDL_PauseAudioDevice(m_id, SDL_FALSE);
}

SpeechDevice::~SpeechDevice() {
    if (IsOpen()) SDL_CloseAudioDevice(m_id);
}

Samples SpeechDevice::Take() {
    if (!IsOpen()) return {};
    Samples samples(SDL_GetQueuedAudioSize(m_id) / sizeof(Samples::value_type));
    SDL_DequeueAudio(m_id, samples.data(), std::span(samples).size_bytes());
    return samples;
}

void SpeechDevice::Play(const Samples& samples) {
    if (IsOpen()) SDL_QueueAudio(m_id, samples.data(), std::span(samples).size_bytes());
}

}  // namespace host
