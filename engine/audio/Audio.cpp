/*
 * Plays sounds on the channels of a mixer that is made when first needed, and works out by the
 * clock, not by asking the device, when each has ended. `m_voices` holds what is playing, and
 * `m_sounds` the decoded sounds by full path, with null for a file that failed. Worker threads
 * only decode; their results are posted to the main thread, which alone changes those two.
 * `update` has to be called regularly, since it removes ended sounds and runs their callbacks.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// 1.7 becomes 1, and a negative volume or NaN becomes 0, since neither is above 0.
float limitVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0.f;
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

// An endless sound that is not decoded yet is streamed, or decoded on another thread if the one
// stream is taken. Everything else is decoded before this returns, if `m_sounds` lacks it. The
// answer is `kNoSound` when the file fails or every channel is busy.
int Audio::play(const std::string& file, float volume, Repeat repeat) {
    // A missing file is known at once, and answered at once.
    const bool decodeAside = repeat == Repeat::Forever && !m_sounds.contains(files().fullPath(file));
    if (decodeAside && files().exists(file)) {
        const bool streaming = std::ranges::any_of(m_voices, &Voice::streamed);
        return streaming ? playOnceDecoded(file, volume) : playStreamed(file, volume);
    }
    const Sound* sound = load(file);
    if (m_observer) m_observer(file, sound != nullptr);
    const auto channel = sound ? takeChannel() : std::nullopt;
    if (!channel) return kNoSound;

    const Playing state{.id = m_nextId++, .file = file, .volume = limitVolume(volume), .repeat = repeat};
    m_voices.push_back(
        {.state = state, .channel = *channel, .microsLeft = sound->microseconds, .countedAt = wallClockMicros()});
    mixer().play(*channel, *sound, state.volume, repeat == Repeat::Forever);
    // Begun while everything is paused, the sound is held until `resumeAll`.
    if (m_allPaused) mixer().setPaused(*channel, true);
    return state.id;
}

// Returns the id before there is anything to hear. Until the decoding ends the voice has no
// channel, and a volume or pause set meanwhile is kept in its state, where the callback picks it
// up.
int Audio::playOnceDecoded(const std::string& file, float volume) {
    const Playing state{.id = m_nextId++, .file = file, .volume = limitVolume(volume), .repeat = Repeat::Forever};
    m_voices.push_back({.state = state, .countedAt = wallClockMicros()});
    decodeAside(file, [this, id = state.id, file, path = files().fullPath(file)](bool loaded) {
        if (!find(id)) return;  // stopped meanwhile
        if (m_observer) m_observer(file, loaded);
        const Sound* const sound = loaded ? m_sounds[path].get() : nullptr;
        Voice* const voice = find(id);  // the observer may have started or stopped sounds
        const int channel = voice && sound ? takeChannel().value_or(kNoChannel) : kNoChannel;
        // A failed decode or a lack of channels ends the sound here, after its id was given out.
        // If the observer has stopped it already, this does nothing.
        if (channel == kNoChannel) return stop(id);
        voice->channel = channel;
        voice->microsLeft = sound->microseconds;
        mixer().play(channel, *sound, voice->state.volume, true);
        if (voice->state.paused || m_allPaused) mixer().setPaused(channel, true);
    });
    return state.id;
}

int Audio::playStreamed(const std::string& file, float volume) {
    const std::string path = files().fullPath(file);
    const bool played = mixer().stream(path, limitVolume(volume));
    if (m_observer) m_observer(file, played);
    if (!played) {
        // With the null entry in place, the next `play` goes through `load`, which answers null
        // without opening the file again.
        m_sounds.emplace(path, nullptr);  // reported once
        return kNoSound;
    }
    const Playing state{.id = m_nextId++, .file = file, .volume = limitVolume(volume), .repeat = Repeat::Forever};
    m_voices.push_back({.state = state, .streamed = true, .countedAt = wallClockMicros()});
    if (m_allPaused) mixer().setStreamPaused(true);
    return state.id;
}

// The finish callback is dropped, not called; only `update` calls it.
void Audio::stop(int id) {
    if (const Voice* voice = find(id)) {
        mixer().stop(voice->channel);
        if (voice->streamed) mixer().stopStream();
    }
    std::erase_if(m_voices, [id](const Voice& voice) { return voice.state.id == id; });
}

void Audio::pause(int id) {
    setPaused(id, true);
}

void Audio::resume(int id) {
    setPaused(id, false);
}

void Audio::setVolume(int id, float volume) {
    Voice* voice = find(id);
    if (!voice) return;
    voice->state.volume = limitVolume(volume);
    mixer().setVolume(voice->channel, voice->state.volume);
    if (voice->streamed) mixer().setStreamVolume(voice->state.volume);
}

void Audio::setFinishCallback(int id, std::function<void()> finished) {
    // Only a sound played once counts down to its end, so the callback suits those. For an unknown
    // id it is discarded.
    if (Voice* voice = find(id)) voice->finished = std::move(finished);
}

void Audio::pauseAll() {
    setAllPaused(true);
}

void Audio::resumeAll() {
    setAllPaused(false);
}

void Audio::preload(const std::string& file, std::function<void(bool loaded)> done) {
    decodeAside(file, [done = std::move(done), pending = PendingWork()](bool loaded) {
        if (done) done(loaded);
    });
}

// `done` runs later on the main thread, never inside this call, even for a sound that is already
// there.
void Audio::decodeAside(const std::string& file, std::function<void(bool loaded)> done) {
    const std::string path = files().fullPath(file);
    // NOLINTNEXTLINE(performance-unnecessary-value-param): the check misses the move into try_emplace
    auto report = [this, path, done = std::move(done), resets = m_resets](std::shared_ptr<Sound> sound) {
        if (resets != m_resets) return done(false);  // decoded for a device that is closed
        // A sound that `play` has decoded meanwhile may be playing, and stays.
        done(m_sounds.try_emplace(path, std::move(sound)).first->second != nullptr);
    };
    // The null is not stored: the entry exists, so `try_emplace` leaves it alone, and a reset in
    // between is caught by the count.
    if (m_sounds.contains(path)) return postToMainThread([report = std::move(report)] { report(nullptr); });

    // Makes the mixer on this thread, because the next line copies `m_mixer`, which may still be
    // null. The copy keeps the mixer alive if `reset` comes during the decoding.
    mixer();
    std::thread([mixer = m_mixer, path, report = std::move(report)]() mutable {
        postToMainThread([report = std::move(report), sound = mixer->decode(path)] { report(sound); });
    }).detach();
}

std::vector<Audio::Playing> Audio::playing() const {
    std::vector<Playing> states;
    for (const Voice& voice : m_voices) states.push_back(voice.state);
    return states;
}

// A sound with 1,000 microseconds left stays; 16,000 later it stands at -15,000 and is removed.
void Audio::update() {
    for (Voice& voice : m_voices) countDown(voice);
    // Searched anew each time, because a callback may start and stop sounds.
    const auto hasEnded = [](const Voice& voice) { return voice.microsLeft < 0; };
    for (auto ended = std::ranges::find_if(m_voices, hasEnded); ended != m_voices.end();
         ended = std::ranges::find_if(m_voices, hasEnded)) {
        // Taken out and erased before the call, since the callback may change `m_voices` and so
        // invalidate `ended`.
        const auto finished = std::move(ended->finished);
        m_voices.erase(ended);
        if (finished) finished();
    }
}

// The pointer holds only until `m_voices` next grows or shrinks; look it up again after any
// callback.
Audio::Voice* Audio::find(int id) {
    const auto found = std::ranges::find(m_voices, id, [](const Voice& voice) { return voice.state.id; });
    return found == m_voices.end() ? nullptr : &*found;
}

Mixer& Audio::mixer() {
    if (!m_mixer) {
        m_mixer = std::make_shared<Mixer>();
        // Registered once however many mixers follow a `reset`; the handler closes the one that is
        // current at exit.
        static const bool closedAtExit = std::atexit([] {
                                             if (audio().m_mixer) audio().m_mixer->close();
                                         }) == 0;
        if (!closedAtExit) log(LogLevel::Error, "audio", "the device will not be closed at exit");
    }
    return *m_mixer;
}

// Drops all sounds without their finish callbacks. The mixer is closed explicitly, because a
// decoding thread may still share it. Raising `m_resets` makes such late results report false, and
// `m_nextId` runs on, so an old id cannot match a new sound.
void Audio::reset() {
    m_voices.clear();
    m_sounds.clear();
    if (m_mixer) m_mixer->close();
    m_mixer.reset();
    m_allPaused = false;
    ++m_resets;
}

// A failure is kept as null, so each file is decoded here at most once until `reset`.
const Sound* Audio::load(const std::string& file) {
    const std::string path = files().fullPath(file);
    const auto [entry, isNew] = m_sounds.try_emplace(path);
    if (isNew) entry->second = mixer().decode(path);
    return entry->second.get();
}

// Starts after the channel given out last: if that was 3 and 4 is busy, the answer is 5. The loop
// ends because the check before it found a free one.
std::optional<int> Audio::takeChannel() {
    std::bitset<Mixer::kChannelCount> busy;
    for (const Voice& voice : m_voices) {
        if (voice.channel != kNoChannel) busy.set(voice.channel);
    }
    if (busy.all()) return std::nullopt;
    // In turn, so that the device can play out the end of a sound whose time is up.
    do {
        m_lastChannel = (m_lastChannel + 1) % Mixer::kChannelCount;
    } while (busy[m_lastChannel]);
    return m_lastChannel;
}

// Charges the time since the last count. `countedAt` moves on even while paused, so a pause is
// never charged later, and a clock that goes back counts as 0.
void Audio::countDown(Voice& voice) const {
    const long long now = wallClockMicros();
    if (voice.state.repeat == Repeat::Once && !voice.state.paused && !m_allPaused) {
        voice.microsLeft -= std::max(now - voice.countedAt, 0LL);
    }
    voice.countedAt = now;
}

void Audio::setPaused(int id, bool paused) {
    Voice* voice = find(id);
    if (!voice) return;
    // Counted before the flag changes, so that the time played up to a pause is charged and the
    // pause itself is not.
    countDown(*voice);
    voice->state.paused = paused;
    // Resuming one sound leaves it silent while everything is paused.
    setVoicePaused(*voice, paused || m_allPaused);
}

void Audio::setAllPaused(bool paused) {
    for (Voice& voice : m_voices) {
        countDown(voice);
        // A sound paused by itself stays paused through `resumeAll`.
        setVoicePaused(voice, paused || voice.state.paused);
    }
    // Set after the loop, because `countDown` needs the old value for the time that has just
    // passed.
    m_allPaused = paused;
}

void Audio::setVoicePaused(const Voice& voice, bool paused) {
    mixer().setPaused(voice.channel, paused);
    if (voice.streamed) mixer().setStreamPaused(paused);
}

Audio& audio() {
    static Audio* const instance = new Audio();  // never destroyed: a preload may outlast `main`
    return *instance;
}

}  // namespace engine
