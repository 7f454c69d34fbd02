/*
 * Tests the core's services around the launch: the order in which modules start, the screen shape,
 * the pause in the background, image loading and audio. Most fixtures build on the shared core
 * fixture and act through the global core, then let game time pass with Run and look at what was
 * recorded. The launch tests use stub modules that write down each step, while one test launches
 * the real modules on the built resources. The screen shape test has no fixture and therefore
 * takes the game down itself.
 */
#include "AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "tests/Classes/support/GameTest.h"
#include "tests/drive/TakeDown.h"

namespace {

using testing::ElementsAre;

struct Launch : test::CoreTest {
    // Records each step with the module's name, and fails the one step that equals failingStep.
    // While failingStep is empty every step succeeds, since a recorded step is never empty.
    struct Module : IModule {
        bool Initialize(tcore::ICore*) override { return Note("init "); }
        bool Launch(tcore::ICore*) override { return Note("launch "); }
        bool Destroy(tcore::ICore*) override { return true; }
        bool Note(const std::string& step) const {
            test->steps.push_back(step + GetName());
            return test->steps.back() != test->failingStep;
        }
        // Written with "struct" because inside Module the plain name Launch means the member
        // function.
        struct Launch* test = nullptr;
    };

    void SetUp() override {
        // The name that occurs twice shows that a later module of the same name is dropped.
        const char* names[] = {"Teach", "TDSDK", "Teach"};
        for (int i = 0; i < 3; ++i) {
            modules[i].test = this;
            // The name has to be set before the push, as modules are ordered and found by it.
            modules[i].SetName(names[i]);
            g_core->PushModule(&modules[i]);
        }
    }

    Module modules[3];
    std::vector<std::string> steps;
    std::string failingStep;
};

TEST_F(Launch, GoesByTheBytesOfTheNamesAndKeepsTheFirstOfAName) {
    EXPECT_TRUE(g_core->Launch());
    // "TDSDK" comes first because the byte of "D" (68) is below that of "e" (101).
    EXPECT_THAT(steps, ElementsAre("init TDSDK", "init Teach", "launch TDSDK", "launch Teach"));
    EXPECT_EQ(g_core->FindModule("Teach"), &modules[0]);
    EXPECT_EQ(g_core->FindModule("teach"), nullptr);
}

TEST_F(Launch, StopsAtTheFirstFailure) {
    for (const char* step : {"init TDSDK", "launch TDSDK"}) {
        failingStep = step;
        EXPECT_FALSE(g_core->Launch());
        EXPECT_EQ(steps.back(), step);
    }
    // Only the failed launch reports a failed check; the failed initialisation just returns false.
    EXPECT_THAT(m_checks.Take(), ElementsAre("TDSDK Launch false"));
}

using AllModules = test::GameTest;

TEST_F(AllModules, LaunchOnTheBuiltResources) {
    // Each is found under its name and has published itself, so that its neighbours reach the very same one.
    for (const auto& [name, published] : drive::PublishedModules()) {
        EXPECT_TRUE(published) << name;
        EXPECT_EQ(g_core->FindModule(name), published) << name;
    }
    EXPECT_TRUE(g_core->FindModule("UIInit"));
    const std::string assets = g_core->GetAssetsPath();
    // The assets path must not change when a search path is added in front later on.
    engine::files().prependSearchPath("elsewhere");
    EXPECT_EQ(g_core->GetAssetsPath(), assets);
}

TEST(AppDelegate, TakesTheNearestScreenShape) {
    // The ratio of the sides decides, not the size. 1440 by 960 is 1.5 and gives "ipad/", while
    // 2560 by 1600 is 1.6 and already gives "normal/". An upright frame, about 0.56, falls to the
    // shape nearest to it.
    const std::tuple<engine::Size, const char*, float> cases[] = {
        {{1280, 720}, "normal/", 1920},   {{2560, 1600}, "normal/", 1920},  {{1440, 960}, "ipad/", 2048},
        {{2960, 1440}, "android/", 2250}, {{2400, 1080}, "iphonex/", 2436}, {{1080, 1920}, "ipad/", 2048}};
    for (const auto& [frame, root, designWidth] : cases) {
        AppDelegate::AdoptScreenShape(frame);
        EXPECT_EQ(tcore::GetCore()->GetCSBRoot(), root);
        EXPECT_EQ(engine::windowSize().width, designWidth);
    }
    EXPECT_TRUE(drive::EndTheGame()) << "work on other threads does not finish";
}

using Background = test::CoreTest;

TEST_F(Background, HoldsActionsAndSoundsUntilTheGameReturns) {
    tcore::ISceneLayer* layer = EnterScene("login");
    ASSERT_TRUE(layer);
    bool ended = false;
    g_core->RunActionWithEndCallback(1, layer, engine::action::delay(1), 0, [&](auto&&...) { ended = true; });
    g_core->PlayEffect(tcore::kClickSound);

    AppDelegate delegate;
    delegate.setInBackground(true);
    // Three times the length of the action, which would have ended it had the time counted.
    Run(3000);
    EXPECT_FALSE(ended);
    EXPECT_EQ(engine::audio().playing().size(), 1u);

    delegate.setInBackground(false);
    // 900 ms is short of the action's second, and the 200 ms that follow carry it over.
    Run(900);
    EXPECT_FALSE(ended) << "the time away does not count";
    Run(200);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(engine::audio().playing().empty());
}

// Notes the width of each image as it arrives, with 0 for a failure, so that the list shows both
// order and outcome. An image must be given exactly when success is reported.
struct ImageThread : test::CoreTest, tcore::IAsyncLoadImage {
    void OnImageLoaded(bool success, engine::Image* image) override {
        EXPECT_EQ(success, image != nullptr);
        widths.push_back(image ? image->width() : 0);
    }
    std::vector<int> widths;
};

TEST_F(ImageThread, AnswersEachRequestInOrder) {
    const std::string path = m_writable.Path() / "dot.png";
    ASSERT_TRUE(engine::Image(3, 2).savePng(path));
    const std::string bytes = test::ReadFile(path);
    g_core->AsyncLoadImage("dot.png", this);
    // These four bytes are no image, so this request is answered with a failure.
    g_core->AsyncLoadImage("junk", 4, this);
    // A request without a receiver gets no answer and must not disturb the order of the others.
    g_core->AsyncLoadImage("dot.png", nullptr);
    g_core->AsyncLoadImage(bytes.data(), static_cast<int>(bytes.size()), this);
    Run(0);
    EXPECT_THAT(widths, ElementsAre(3, 0, 3));
}

TEST_F(ImageThread, MoreRequestsThanBothRingsHoldDoNotLockUp) {
    // No frame runs while these are queued, so the answers cannot be collected in between; a
    // loader that waited for room would hang here.
    for (int i = 0; i < 9000; ++i) g_core->AsyncLoadImage("", this);
    Run(0);
    EXPECT_EQ(widths.size(), 9000u);
}

struct GameAudio : test::CoreTest {
    static std::vector<float> Volumes() {
        std::vector<float> volumes;
        for (const auto& sound : engine::audio().playing()) volumes.push_back(sound.volume);
        return volumes;
    }
};

TEST_F(GameAudio, OneMusicTrackLoopsUntilItIsStopped) {
    g_core->PlayBGM(tcore::kClickSound, 1);
    g_core->SetBGMVolumn(0.5f);
    // Replaces the track that is playing, so one volume remains: the factor 0.5 times 0.5 is 0.25.
    g_core->PlayBGM(tcore::kClickSound, 0.5f);
    // Played as an effect, the same sound is over in little more than a second; that it still
    // plays after three shows the loop.
    Run(3000);
    ASSERT_THAT(Volumes(), ElementsAre(0.25f));
    g_core->PauseBGM();
    EXPECT_TRUE(engine::audio().playing()[0].paused);
    g_core->StopBGM();
    EXPECT_THAT(Volumes(), ElementsAre());
}

TEST_F(GameAudio, TheEffectFactorSetsWhatPlaysAndScalesWhatFollows) {
    g_core->PlayEffect(tcore::kClickSound, 0.1f);
    // Sounds already playing take the factor itself, so 0.1 becomes 0.5. Later ones are multiplied
    // by it: 0.5 times 0.5 is 0.25.
    g_core->SetEffectVolumn(0.5f);
    g_core->PlayEffect(tcore::kClickSound, 0.5f);
    EXPECT_EQ(g_core->PlayEffect("none.mp3"), -1);
    EXPECT_THAT(Volumes(), ElementsAre(0.5f, 0.25f));

    std::string report;
    // The string is a temporary that is gone when this statement ends, yet the callback reports
    // the path later, so the loader needs a copy of its own.
    g_core->AsyncLoadAudio(std::string("none.mp3").c_str(), 4, [&](auto*, bool ok, const char* path, long long id) {
        report = tools::Format("%d %s %lld", ok, path, id);
    });
    Run(0);
    EXPECT_EQ(report, "0 none.mp3 4");
}

}  // namespace
