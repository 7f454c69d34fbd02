/*
 * Runs the real core frame by frame under a clock that only `Run` and `RunUntil` move; `Frame` and
 * the drawing leave the time alone. Both of them let work on other threads finish before time goes
 * on, so that results depend little on the speed of the machine. The lookups search the running
 * scene from front to back, and taps use them to find where to touch.
 */
#include "tests/Classes/support/GameTest.h"

#include <cstdlib>
#include <thread>

#include "AppDelegate.h"
#include "ModuleInit.h"
#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/drive/Sight.h"
#include "tests/drive/TakeDown.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

// In real time, as game time may stand still while something is waited for.
constexpr auto kPatience = 10s;
constexpr auto kBreath = 200us;

/// The frontmost shown node, in or below `node`, that `matches`.
engine::Node* FindFrontmost(engine::Node* node, const std::function<bool(engine::Node&)>& matches) {
    // A hidden node takes everything below it out of the search, however visible the children are
    // themselves.
    if (!node || !node->isVisible()) return nullptr;
    const auto& children = node->children();
    // Later children lie in front of earlier ones, and children in front of their parent, which is
    // tried last.
    for (std::size_t i = children.size(); i-- > 0;) {
        if (engine::Node* found = FindFrontmost(children[i], matches)) return found;
    }
    return matches(*node) ? node : nullptr;
}

std::string PathOf(const engine::Node* node) {
    return node ? PathOf(node->parent()).append("/").append(node->name()) : "";
}

bool IsInWindow(const engine::Node& node) {
    // A node that is partly in the window counts.
    return node.worldBounds().intersects({{}, engine::windowSize()});
}

}  // namespace

CoreTest::CoreTest() {
    // Must precede the launch; SDL then plays into a dummy driver and needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    engine::files().setPackageRoot(BuildDir().string());
    engine::files().setWritableDirectory(m_writable.Path().string());
    engine::files().prependSearchPath("res");
    engine::files().appendSearchPath(m_writable.Path().string());
    m_application.launch({});
    g_core = tcore::GetCore();
    AppDelegate::AdoptScreenShape({1920, 1080});
}

CoreTest::~CoreTest() {
    // Drops the window that `Draw` may have opened, so that the next fixture does not find it in
    // the director.
    engine::director().setWindow(nullptr);
}

void CoreTest::SetUp() {
    ASSERT_TRUE(g_core->Launch());
    Frame();
}

void CoreTest::TearDown() {
    EXPECT_TRUE(drive::EndTheGame()) << "work on other threads does not finish";
}

void GameTest::SetUp() {
    // Stands in for the bare launch of `CoreTest::SetUp`, which is not called.
    ASSERT_TRUE(game::ModuleInit());
    Frame();
}

void CoreTest::Frame() {
    m_application.frame(false);
}

// Runs frames without advancing the clock, until no work is pending or the caller has what it
// needs.
void CoreTest::FinishPendingWork(const std::function<bool()>& isEnough) {
    const auto deadline = RealClock::now() + kPatience;
    while (m_clockWaitsForWork && engine::PendingWork::count() > 0 && !isEnough()) {
        if (RealClock::now() > deadline) {
            ADD_FAILURE() << "work on another thread does not finish";
            // Ends this loop and spares the later waits of the same test another full period of
            // patience.
            m_clockWaitsForWork = false;
        }
        std::this_thread::sleep_for(kBreath);
        Frame();
    }
}

void CoreTest::Run(int milliseconds) {
    const auto never = [] { return false; };
    FinishPendingWork(never);
    // The last step is cut to fit: 25 ms pass as 10, 10 and 5. With zero, only pending work is
    // finished.
    for (int left = milliseconds; left > 0; left -= kFrameMs) {
        m_clock.Advance(std::chrono::milliseconds(std::min(left, kFrameMs)));
        Frame();
        FinishPendingWork(never);
    }
}

bool CoreTest::RunUntil(const std::function<bool()>& condition, int limitMs) {
    const auto deadline = RealClock::now() + kPatience;
    // The condition is tried before any time passes. Up to the limit each round advances a whole
    // frame, so a limit of 25 ms allows three steps, or 30 ms. After that the clock stands, and
    // frames go on until the real deadline has passed too.
    for (int passed = 0;; passed += kFrameMs) {
        FinishPendingWork(condition);
        if (condition()) return true;
        if (passed < limitMs) {
            m_clock.Advance(std::chrono::milliseconds(kFrameMs));
        } else if (RealClock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kBreath);  // sockets are no pending work, yet their peers need time
        Frame();
    }
}

tcore::ISceneLayer* CoreTest::EnterScene(const char* name) {
    g_core->ReplaceScene(name);
    Frame();
    const bool entered = RunUntil([name] {
        const tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
        // The name alone would not do: a layer can be current before it is running.
        return layer && layer->isRunning() && tools::SafeStrcmp(layer->GetSceneName(), name);
    });
    return entered ? g_core->GetCurrentSceneLayer() : nullptr;
}

engine::Node* CoreTest::FindShown(const std::string& path) const {
    // The slash makes the first name match as a whole: "btn_yes" finds "/scene/btn_yes" but not
    // "/scene/old_btn_yes".
    return FindFrontmost(engine::director().runningScene(), [ending = "/" + path](const engine::Node& node) {
        return PathOf(&node).ends_with(ending) && IsInWindow(node);
    });
}

bool CoreTest::Shows(const std::string& words) const {
    return FindFrontmost(engine::director().runningScene(), [&words](const engine::Node& node) {
        // The words have to stand together in a single node; a sentence spread over two labels is
        // not found.
        return drive::WordsOf(node).find(words) != std::string::npos && IsInWindow(node);
    });
}

void CoreTest::Tap(const std::string& path) {
    const engine::Node* node = FindShown(path);
    ASSERT_TRUE(node) << path << " is not on screen";
    TapAt(node->worldBounds().centre());
}

void CoreTest::TapAt(engine::Vec2 location) {
    // Down and up fall into the same frame, so the press has no duration.
    engine::input().touchDown(0, location);
    engine::input().touchUp(0, location);
    Frame();
}

void CoreTest::Settle() {
    // A scene may begin to load only in the next frame; asked right away, it could seem finished.
    Run(kFrameMs);
    ASSERT_TRUE(RunUntil([] { return !g_core->GetCurrentSceneLayer()->IsLoading(); }));
}

void CoreTest::Enter(const char* scene) {
    ASSERT_TRUE(EnterScene(scene));
    Settle();
}

void CoreTest::Press(const char* path) {
    Tap(path);
    Settle();
}

void CoreTest::Press(std::initializer_list<const char*> paths) {
    // A path that is not found fails the test, yet the ones after it are still tapped.
    for (const char* path : paths) Press(path);
}

void CoreTest::Draw(const std::string& picturePath) {
    engine::Director& director = engine::director();
    const engine::Size size = director.designSize();
    // The window is kept for later calls and goes away with the fixture.
    if (!director.window()) {
        director.setWindow(engine::Window::open(
            {.width = static_cast<int>(size.width), .height = static_cast<int>(size.height), .offscreen = true}));
    }
    ASSERT_TRUE(director.window() && director.runningScene());
    engine::renderer().render(*director.runningScene(), size, director.window()->frameSize());
    if (!picturePath.empty()) {
        EXPECT_TRUE(engine::renderer().capture().savePng(picturePath));
    }
}

}  // namespace test
