#pragma once

#include <set>

#include "API/ICore.h"
#include "engine/audio/Audio.h"

namespace tcore {

/// One music track and any number of effects, with a volume factor for each of the two.
class GameAudio {
public:
    static GameAudio* GetInstance();
    /// Stops the music and every effect, and forgets both volume factors.
    static void Shutdown();

    void AsyncLoad(const char* path, long long context, AudioLoadCallback onLoaded);

    void PlayBGM(const char* path, float volume);
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    void SetBGMVolumn(float factor);

    int PlayEffect(const char* path, float volume);
    void StopEffect(int id);
    void SetEffectVolumn(float factor);

private:
    int m_music = engine::Audio::kNoSound;
    std::set<int> m_effects;
    float m_musicFactor = 1;
    float m_effectFactor = 1;
};

}  // namespace tcore
