/*
 * Takes voice messages through recording, upload, playing and coding, against a server that runs
 * inside the test. The fixture hands the SDK a callback that stores its outcome, then runs the
 * game until the outcome is there. The last test needs no game: it codes a tone and decodes it
 * whole, cut and capped.
 */
#include <cmath>

#include "API/LaunchSettings.h"
#include "Module/Interface/IYayaSDK.h"
#include "engine/audio/Audio.h"
#include "host/voice/VoiceClient.h"
#include "server/Server.h"
#include "tests/Classes/support/GameTest.h"

namespace host {
namespace {

using testing::EndsWith;

struct Outcome {
    bool ok;
    std::string path;
    std::string url;
};

class Voice : public test::GameTest {
protected:
    // The members are made before this body runs, so the server already has an address to give.
    Voice() {
        tcore::GetLaunchSettings().updateUrl = m_server->UpdateUrl();
        VoiceClient::Install();
    }

    // Forgets the last outcome, so that Await cannot take an old one for the new.
    VoiceCallback Listen() {
        m_outcome.reset();
        return [this](bool ok, const std::string& path, const std::string& url) { m_outcome = {ok, path, url}; };
    }

    // When the wait fails, the empty outcome has ok false, so the test goes on without reading an
    // empty optional.
    Outcome Await() {
        EXPECT_TRUE(RunUntil([this] { return m_outcome.has_value(); }));
        return m_outcome.value_or(Outcome{});
    }

    // The length of the message comes from moving the test's clock between start and stop.
    Outcome Record(int milliseconds) {
        g_yayasdk->StartVoice(Listen());
        m_clock.Advance(std::chrono::milliseconds(milliseconds));
        g_yayasdk->StopVoice();
        return Await();
    }

    // Optional, so that a test can take the server away while the game runs.
    std::optional<server::Server> m_server{
        std::in_place, server::Options{.resources = test::BuildDir() / "res", .data = m_writable.Path() / "server"}};
    std::optional<Outcome> m_outcome;
};

TEST_F(Voice, OnlyMessagesOfOneToThirtySecondsAreUploaded) {
    // Both limits are included: 1000 and 30000 pass, one less or one more does not.
    for (const auto& [milliseconds, sent] : {std::pair{999, false}, {1000, true}, {30'000, true}, {30'001, false}}) {
        const Outcome outcome = Record(milliseconds);
        EXPECT_EQ(outcome.ok, sent) << milliseconds;
        EXPECT_THAT(outcome.path, EndsWith(".amr"));
        EXPECT_EQ(outcome.url.starts_with("http://"), sent);
    }
    m_server.reset();
    EXPECT_FALSE(Record(2000).ok);
}

TEST_F(Voice, TheGameIsSilentWhileAMessagePlaysEvenOneThatCannotBeFetched) {
    const std::string url = Record(2000).url;
    g_core->PlayBGM(tcore::kClickSound, 1);
    const auto volume = [] { return engine::audio().playing().at(0).volume; };

    g_yayasdk->PlayVoice(url, Listen());
    // The message lasts 2000, so at 1900 it still plays and the music must be silent.
    Run(1900);
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(Await().ok);
    EXPECT_EQ(volume(), 1);

    // A failed message must give the music its volume back too.
    g_yayasdk->PlayVoice("file:///etc/passwd", Listen());
    Await();
    EXPECT_EQ(volume(), 1);
}

TEST_F(Voice, ASecondRecordingAtOnceAndOneWithoutAMicrophoneFail) {
    g_core->PlayEffect(tcore::kClickSound);
    unsetenv("SDL_AUDIODRIVER");  // the silent driver is now the engine's fallback, not the user's choice
    EXPECT_FALSE(Record(2000).ok);

    // This one has no callback, so the outcome below can only be the second one's. It is read
    // without a wait, as the refusal must come within the call.
    g_yayasdk->StartVoice({});
    g_yayasdk->StartVoice(Listen());
    EXPECT_TRUE(m_outcome && !m_outcome->ok);
    EXPECT_EQ(m_checks.Take().size(), 1u);
}

TEST(Amr, SpeechSurvivesAndBrokenFilesAreCutShort) {
    Samples tone(1000 * kSamplesPerMs);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.3));
    const std::string file = EncodeAmr(tone);

    const Samples heard = DecodeAmr(file, 5000);
    ASSERT_EQ(heard.size(), tone.size());
    // The coding loses detail, so only half of the tone's height of 8000 is asked for.
    EXPECT_GT(*std::ranges::max_element(heard), 4000);
    // One missing byte costs the whole last frame of 20 ms: 1000 - 20 = 980.
    EXPECT_EQ(std::ssize(DecodeAmr(file.substr(0, file.size() - 1), 5000)), 980 * kSamplesPerMs);
    EXPECT_EQ(std::ssize(DecodeAmr(file, 100)), 100 * kSamplesPerMs);
    EXPECT_TRUE(DecodeAmr("<html>", 5000).empty());
}

}  // namespace
}  // namespace host
