/*
 * Tests the shared audio mixer without a sound device, on a clock that moves only when a test
 * moves it. Pass advances that clock and lets the mixer catch up, and finish callbacks write the
 * ids of ended sounds into m_finished in their order. Decoding on other threads takes real time
 * instead, and its results arrive when the test runs the posted tasks. The mixer is shared by the
 * cases, so the fixture clears it after each.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/base/HeldBytes.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "tests/support/Paths.h"
#include "tests/support/PendingWork.h"
#include "tests/support/SteppedClock.h"

namespace {

using namespace std::chrono_literals;
using engine::audio;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

/// One second of 8-bit mono at 8000 Hz.
std::string OneSecondWave() {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at the first of which a plain literal would end. Samples
    // of 8 bits are unsigned, so 0x80 is silence.
    return "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s +
           std::string(8000, '\x80');
}

class Sounds : public testing::Test {
protected:
    // SDL knows no driver of this name, so the cases run alike on machines with and without sound.
    Sounds() { setenv("SDL_AUDIODRIVER", "no such device", 1); }
    /// The mixer lives as long as the process: what a case left playing would end, and call back, in the next.
    ~Sounds() override {
        for (const engine::Audio::Playing& sound : audio().playing()) audio().stop(sound.id);
        // A common pause also holds sounds started later, so it would stop those of the next case.
        audio().resumeAll();
        // Needed when a failed ASSERT ends a case before it takes off its own observer, which
        // refers to the case's local variables.
        audio().setPlayObserver({});
    }

    void Pass(std::chrono::milliseconds time) {
        m_clock.Advance(time);
        audio().update();
    }

    int PlayWatched(engine::Audio::Repeat repeat = engine::Audio::Repeat::Once) {
        const int id = audio().play(m_sound, 1, repeat);
        audio().setFinishCallback(id, [this, id] { m_finished.push_back(id); });
        return id;
    }

    test::SteppedClock m_clock;
    test::TempDir m_folder;
    // Written into m_folder, which must be declared before it.
    const std::string m_sound = m_folder.Write("second.wav", OneSecondWave());
    /// In this case's own folder: a bad file is reported once a process, and other cases name theirs alike.
    const std::string m_missing = (m_folder.Path() / "missing.mp3").string();
    std::vector<int> m_finished;
};

// The sound lasts 1000 ms, so nothing has ended at 900 and the single one has at 1100. The stopped
// one, though watched, must not call back.
TEST_F(Sounds, FinishWithoutADeviceUnlessStoppedOrLooping) {
    const int once = PlayWatched();
    const int looping = PlayWatched(engine::Audio::Repeat::Forever);
    audio().stop(PlayWatched());
    audio().setVolume(looping, 0.3f);
    Pass(900ms);
    EXPECT_THAT(m_finished, IsEmpty());
    Pass(200ms);
    EXPECT_THAT(m_finished, ElementsAre(once));
    ASSERT_EQ(audio().playing().size(), 1u);
    EXPECT_EQ(audio().playing()[0].volume, 0.3f);
    audio().stop(looping);
}

// The 5 seconds count for neither sound. The late one then ends within 900 + 200 ms, while the
// held one, paused also by itself, stays where it was and needs its whole second after its own
// resume.
TEST_F(Sounds, TimeStandsStillForPausedOnes) {
    const int held = PlayWatched();
    audio().pause(held);
    audio().pauseAll();
    const int late = PlayWatched();
    Pass(5s);
    // Lifts the common pause only; `held` keeps its own.
    audio().resumeAll();
    Pass(900ms);
    EXPECT_THAT(m_finished, IsEmpty());
    Pass(200ms);
    EXPECT_THAT(m_finished, ElementsAre(late));
    audio().resume(held);
    Pass(1100ms);
    EXPECT_THAT(m_finished, ElementsAre(late, held));
}

TEST_F(Sounds, ABadFileIsReportedOnceAndNeverPlays) {
    std::vector<std::string> errors;
    engine::setLogSink([&](engine::LogLevel level, auto, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    std::vector<bool> played;
    audio().setPlayObserver([&](const std::string&, bool ok) { played.push_back(ok); });
    const std::string broken = m_folder.Write("broken.mp3", "not a sound");
    // The broken file is played twice: with the missing music below that makes four refusals for
    // the observer, but only three errors in the log.
    for (const std::string& file : {broken, broken, m_missing}) {
        EXPECT_EQ(audio().play(file), engine::Audio::kNoSound);
    }
    // Looping music is decoded aside, but a missing file is known at once.
    const std::string missingMusic = (m_folder.Path() / "missing_music.mp3").string();
    EXPECT_EQ(audio().play(missingMusic, 1, engine::Audio::Repeat::Forever), engine::Audio::kNoSound);
    // Observer and sink refer to local variables, so both go before the case ends.
    audio().setPlayObserver({});
    engine::setLogSink({});
    EXPECT_THAT(played, ElementsAre(false, false, false, false));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("broken.mp3"), HasSubstr("missing.mp3"), HasSubstr("missing_music.mp3")));
}

// The first looping sound is streamed. While it is there, further looping ones get an id at once
// but are decoded on another thread, and the observer hears of them only when that is done.
TEST_F(Sounds, ALoopingOneIsReadAsItPlaysAndOnesBesideItAreDecodedAside) {
    constexpr auto kForever = engine::Audio::Repeat::Forever;
    std::vector<std::pair<std::string, bool>> played;
    audio().setPlayObserver([&](const std::string& file, bool ok) { played.emplace_back(file, ok); });
    const std::string broken = m_folder.Write("broken.mp3", "not a sound");
    // Read as it plays, it is known at once and holds no samples, and a broken one never plays.
    const std::size_t samplesHeld = engine::HeldBytes::total(engine::Holding::Sound);
    EXPECT_EQ(audio().play(broken, 1, kForever), engine::Audio::kNoSound);
    const int streamed = audio().play(m_folder.Write("streamed.wav", OneSecondWave()), 0.5f, kForever);
    ASSERT_NE(streamed, engine::Audio::kNoSound);
    EXPECT_THAT(played, ElementsAre(Pair(broken, false), Pair(HasSubstr("streamed.wav"), true)));
    EXPECT_EQ(engine::HeldBytes::total(engine::Holding::Sound), samplesHeld);
    audio().pauseAll();
    // Set during the pause, the volume must still hold after it.
    audio().setVolume(streamed, 0.25f);
    audio().resumeAll();
    ASSERT_EQ(audio().playing().back().id, streamed);
    EXPECT_EQ(audio().playing().back().volume, 0.25f);
    EXPECT_FALSE(audio().playing().back().paused);
    played.clear();

    // The others wait for their decoding meanwhile.
    const int music = PlayWatched(kForever);
    const int bad = audio().play(m_folder.Write("also_broken.mp3", "not a sound"), 1, kForever);
    audio().setFinishCallback(bad, [this, bad] { m_finished.push_back(bad); });
    const int stopped = audio().play(m_folder.Write("other.wav", OneSecondWave()), 1, kForever);
    // Unlike the broken file above, this one has an id, since nobody has looked into it yet.
    EXPECT_NE(bad, engine::Audio::kNoSound);
    EXPECT_THAT(played, IsEmpty()) << "nothing is known of them yet";
    // Both orders come before the decoding is done and must be kept: `music` turns up paused, and
    // `stopped` is never reported, which leaves two reports to wait for.
    audio().pause(music);
    audio().stop(stopped);

    // Real time, since the decoding does not follow the stepped clock; the limit keeps a lost
    // report from hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (played.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        // Brings the results to this thread, so `played` needs no lock.
        engine::runPostedTasks();
    }
    EXPECT_THAT(played, UnorderedElementsAre(Pair(m_sound, true), Pair(HasSubstr("also_broken.mp3"), false)));
    const auto playing = audio().playing();
    ASSERT_GE(playing.size(), 2u);
    EXPECT_EQ(playing.end()[-2].id, streamed);
    EXPECT_EQ(playing.back().id, music) << "the broken one has ended";
    EXPECT_TRUE(playing.back().paused);
    // Neither a failed decoding nor a stop counts as finishing.
    EXPECT_THAT(m_finished, IsEmpty());

    played.clear();
    audio().stop(streamed);
    audio().stop(music);
    const int again = audio().play(m_sound, 1, kForever);
    EXPECT_THAT(played, ElementsAre(Pair(m_sound, true))) << "once decoded, it plays at once";
    audio().setPlayObserver({});
    audio().stop(again);
}

// Even the missing file is reported later and not from within preload. Once loaded, the sound
// plays from memory, which the removal of its file shows.
TEST_F(Sounds, APreloadedOneNeedsItsFileNoMore) {
    std::map<std::string, bool> results;
    for (const std::string& file : {m_sound, m_missing}) {
        // Takes a copy of `file`, as the callback runs after the loop is over.
        audio().preload(file, [&results, file](bool loaded) { results[file] = loaded; });
    }
    EXPECT_THAT(results, IsEmpty());
    ASSERT_TRUE(test::FinishPendingWork());
    EXPECT_EQ(results, (std::map<std::string, bool>{{m_sound, true}, {m_missing, false}}));
    std::filesystem::remove(m_sound);
    EXPECT_NE(audio().play(m_sound), engine::Audio::kNoSound);
}

}  // namespace
