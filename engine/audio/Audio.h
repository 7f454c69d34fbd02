#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Mixer;
struct Sound;

/// Plays sound files, found through the search paths and decoded once. Without an audio device it is silent and
/// otherwise the same. Main thread only.
class Audio {
public:
    static constexpr int kNoSound = -1;

    enum class Repeat { Once, Forever };

    /// Gives the id of this playing, or `kNoSound` when the file cannot be played or too many sounds play at once.
    /// Volumes run from 0 to 1. Long music should neither hold anything up nor take the room of its decoded samples,
    /// so a looping sound that has not been decoded yet is read from its file as it plays, unless another such sound
    /// is playing already. That one is decoded on another thread: it is playing from the start, and is heard once
    /// decoded. If its file, which exists, cannot be played after all, it ends then, without its finish callback.
    int play(const std::string& file, float volume = 1, Repeat repeat = Repeat::Once);

    /// These do nothing for an id that is not playing.
    void stop(int id);
    void pause(int id);
    void resume(int id);
    void setVolume(int id, float volume);
    /// `finished` runs when the sound has played to its end, and not when it is stopped.
    void setFinishCallback(int id, std::function<void()> finished);

    /// Holds every sound, those started meanwhile too. One that was paused by its id stays paused after `resumeAll`.
    void pauseAll();
    void resumeAll();

    /// Decodes the file on another thread. `done` may be empty, and never runs before this call has returned.
    void preload(const std::string& file, std::function<void(bool loaded)> done);

    /// A sound that has started and has neither ended nor been stopped.
    struct Playing {
        int id = kNoSound;
        std::string file = {};
        float volume = 1;
        Repeat repeat = Repeat::Once;
        bool paused = false;
    };
    /// In the order they started.
    std::vector<Playing> playing() const;

    /// Is told of every `play`: the file as it was named, and whether it holds a sound. Of a looping sound decoded
    /// aside, it is told once the decoding is done, and not at all if the sound was stopped before.
    using PlayObserver = std::function<void(const std::string& file, bool played)>;
    void setPlayObserver(PlayObserver observer) { m_observer = std::move(observer); }

    /// Ends the sounds whose time is up on the wall clock. The frame loop calls it.
    void update();

    /// Stops every sound, forgets the decoded ones and closes the device, whose thread ends; the next sound opens it
    /// again. Not while a preload is under way.
    void reset();

private:
    friend Audio& audio();
    Audio();
    ~Audio();

    static constexpr int kNoChannel = -1;

    struct Voice {
        Playing state;
        /// None while its sound is being decoded, and for the one read from its file as it plays.
        int channel = kNoChannel;
        bool streamed = false;
        long long microsLeft = 0;
        long long countedAt = 0;
        std::function<void()> finished = {};
    };

    Voice* find(int id);
    Mixer& mixer();
    const Sound* load(const std::string& file);
    int playOnceDecoded(const std::string& file, float volume);
    int playStreamed(const std::string& file, float volume);
    void setVoicePaused(const Voice& voice, bool paused);
    /// As `preload`, but not counted as work that the main thread waits for.
    void decodeAside(const std::string& file, std::function<void(bool loaded)> done);
    std::optional<int> takeChannel();
    void countDown(Voice& voice) const;
    void setPaused(int id, bool paused);
    void setAllPaused(bool paused);

    /// Shared with the decodes under way, which may outlive a reset.
    std::shared_ptr<Mixer> m_mixer;
    /// By full path. A file that cannot be played is kept as null, so that it is reported once.
    std::map<std::string, std::shared_ptr<Sound>> m_sounds;
    std::vector<Voice> m_voices;
    int m_nextId = 0;
    int m_lastChannel = -1;
    bool m_allPaused = false;
    int m_resets = 0;
    PlayObserver m_observer;
};

Audio& audio();

}  // namespace engine
