/*
 * Plays one looping music track and a set of overlapping effects through the engine's audio. The
 * ids of running sounds are kept here, so that later volume changes and the shutdown can reach
 * them. An effect leaves the set when it finishes or is stopped.
 */
#include "Core/GameAudio.h"

#include <utility>

#include "Core/ServiceSlot.h"

namespace tcore {

using engine::audio;
using engine::Audio;

GameAudio* GameAudio::GetInstance() {
    return MadeOnFirstUse<GameAudio>();
}

void GameAudio::Shutdown() {
    if (auto& service = ServiceSlot<GameAudio>()) {
        service->StopBGM();
        // The set is emptied before the first stop, so a finish callback that runs during it
        // cannot disturb this loop.
        for (const int id : std::exchange(service->m_effects, {})) audio().stop(id);
        service.reset();
    }
}

void GameAudio::AsyncLoad(const char* path, long long context, AudioLoadCallback onLoaded) {
    // The path is copied because the load may finish after the caller's string is gone.
    audio().preload(path, [file = std::string(path), context, onLoaded = std::move(onLoaded)](bool loaded) {
        if (onLoaded) onLoaded(GetCore(), loaded, file.c_str(), context);
    });
}

void GameAudio::PlayBGM(const char* path, float volume) {
    StopBGM();
    // The two volumes multiply: 0.5 with a factor of 0.8 plays at 0.4.
    m_music = audio().play(path, volume * m_musicFactor, Audio::Repeat::Forever);
}

void GameAudio::StopBGM() {
    audio().stop(std::exchange(m_music, Audio::kNoSound));
}

void GameAudio::PauseBGM() {
    audio().pause(m_music);
}

void GameAudio::ResumeBGM() {
    audio().resume(m_music);
}

void GameAudio::SetBGMVolumn(float factor) {
    m_musicFactor = factor;
    audio().setVolume(m_music, factor);
}

int GameAudio::PlayEffect(const char* path, float volume) {
    const int id = audio().play(path, volume * m_effectFactor);
    if (id == Audio::kNoSound) return id;
    m_effects.insert(id);
    audio().setFinishCallback(id, [this, id] { m_effects.erase(id); });
    return id;
}

void GameAudio::StopEffect(int id) {
    audio().stop(id);
    m_effects.erase(id);
}

void GameAudio::SetEffectVolumn(float factor) {
    m_effectFactor = factor;
    for (const int id : m_effects) audio().setVolume(id, factor);
}

}  // namespace tcore
