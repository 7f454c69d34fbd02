/*
 * Turns a player's commands into input for the application and runs it one frame at a time.
 * Commands that wait go through HoldsWithin, which calls Step until their condition holds, so
 * their limits count game time rather than real time. Step lets the work of other threads finish,
 * moves the clock by one frame and then runs the application. Taps first pass ObstacleTo, whose
 * answer also becomes the reason in the failure.
 */
#include "tests/drive/Driver.h"

#include <algorithm>
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "tests/drive/Sight.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

/// Often enough for faults in drawing to show, and seldom enough for a battle to take seconds.
constexpr int kFramesPerPicture = 120;
constexpr auto kTryLimit = 1s;
/// In real time: how long one frame waits for other threads, and how often it looks.
constexpr auto kPatience = 20s;
constexpr auto kPollInterval = 200us;

[[noreturn]] void Fail(std::string_view what, std::string_view subject, std::string_view why) {
    std::string text(what);
    text.append(" \"").append(subject).append("\": ").append(why).append("\nOn screen:\n");
    throw Failure(text + DescribeSight());
}

engine::Vec2 CentreOf(const engine::Node& node) {
    return node.toWorld(node.size().centre());
}

/// A touch that one of its own children takes has reached a node, too.
bool IsReached(const engine::Node& node, engine::Vec2 location) {
    return engine::input().reaches(node, location) ||
           std::ranges::any_of(node.children(), [location](const auto& child) { return IsReached(*child, location); });
}

/// Why the node cannot be tapped now; null when it can.
const char* ObstacleTo(const engine::Node* node) {
    // The checks run from the plainest reason to the subtlest, and the first that applies is the
    // one reported.
    if (!node) return "it is missing, hidden or off the screen";
    if (engine::director().isSwitchingScene()) return "its scene is being left";
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    if (widget && !widget->isEnabled()) return "it is disabled";
    // Asked of buttons alone: another node may take no touches itself and still be tapped for the
    // sake of a child, which IsReached allows.
    if (dynamic_cast<const engine::Button*>(node) && !widget->isTouchEnabled()) return "it takes no touches";
    const engine::Vec2 centre = CentreOf(*node);
    if (!engine::Rect{{}, engine::windowSize()}.contains(centre) || !node->containsWorldPoint(centre)) {
        return "its centre is out of sight";
    }
    return IsReached(*node, centre) ? nullptr : "it is covered";
}

// Searches depth first and returns the first text field, the node itself included; a hidden node
// rules out everything below it.
engine::Node* FieldIn(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (dynamic_cast<engine::TextField*>(node)) return node;
    for (const auto& child : node->children()) {
        if (engine::Node* field = FieldIn(child)) return field;
    }
    return nullptr;
}

}  // namespace

Driver::Driver(engine::Application& application, test::SteppedClock& clock, Hooks hooks)
    : m_application(application), m_clock(clock), m_hooks(std::move(hooks)) {}

void Driver::Scene(std::string_view name) {
    if (HoldsWithin(m_limit, [&] { return m_hooks.readyScene() == name; })) return;
    const std::string ready = m_hooks.readyScene();
    Fail("no scene", name, ready.empty() ? "the game is still waiting" : "the game is in " + ready);
}

void Driver::Tap(std::string_view path) {
    TapWhenReady(path, [path] { return FindInSight(path); });
}

bool Driver::Try(std::string_view path) {
    if (!HoldsWithin(kTryLimit, [path] { return !ObstacleTo(FindInSight(path)); })) return false;
    // No frame has run since the condition held, so the second search finds the node again.
    TapNow(*FindInSight(path));
    return true;
}

void Driver::Type(std::string_view path, std::string_view text) {
    TapWhenReady(path, [path] { return FieldIn(FindInSight(path)); });
    engine::TextTarget* field = engine::input().textTarget();
    // The tap has already run two frames, one for the press and one for the release, so the focus
    // is judged after the game has handled both.
    if (!field) Fail("cannot type in", path, "it did not take the focus");
    field->pressKey(engine::Key::End);
    engine::input().typeText(text);
    Step();
}

void Driver::See(std::string_view text) {
    if (!HoldsWithin(m_limit, [text] { return IsTextInSight(text); })) Fail("cannot see", text, "no text has it");
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition) {
    if (!HoldsWithin(m_limit, condition)) Fail("waited for", what, "the time ran out");
}

void Driver::KeyDown(engine::Key key) {
    engine::input().keyDown(key);
    Step();
}

void Driver::KeyUp(engine::Key key) {
    engine::input().keyUp(key);
    Step();
}

void Driver::Down(engine::Vec2 location, int finger) {
    engine::input().touchDown(finger, location);
    Step();
}

void Driver::Move(engine::Vec2 location, int finger) {
    engine::input().touchMove(finger, location);
    Step();
}

void Driver::Up(engine::Vec2 location, int finger) {
    engine::input().touchUp(finger, location);
    Step();
}

void Driver::Step(bool mayDraw) {
    // Comes before the clock moves, so that finished work is handed over at the game time at which
    // it was waited for.
    FinishRealWork();
    m_clock.Advance(kFrame);
    // Frames 120, 240 and so on are drawn, about every two seconds of game time. Without mayDraw
    // such a picture is skipped, not put off to the next frame.
    m_application.frame(++m_frames % kFramesPerPicture == 0 && mayDraw);
}

void Driver::Wait(std::chrono::milliseconds time) {
    // The condition never holds, so the whole time passes, rounded up to full frames: 500 ms takes
    // 30 frames, or 500,010 µs.
    HoldsWithin(time, [] { return false; });
}

void Driver::Shot(const std::string& file) {
    const engine::Director& director = engine::director();
    if (!director.window() || !director.runningScene()) Fail("cannot write", file, "nothing is shown");
    // Draws the scene afresh, since the last frame was probably not drawn; no game time passes.
    engine::renderer().render(*director.runningScene(), director.designSize(), director.window()->frameSize());
    if (!engine::renderer().capture().savePng(file)) Fail("cannot write", file, "the file was refused");
}

// The condition is tested before the first frame and again after the last, so one that holds
// already costs no time, and a limit of zero still gets one look. A limit of 1 s allows 60 frames.
bool Driver::HoldsWithin(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
    for (auto passed = 0us; !condition(); passed += kFrame) {
        if (passed >= limit) return false;
        Step();
    }
    return true;
}

void Driver::TapWhenReady(std::string_view path, const std::function<engine::Node*()>& find) {
    // The obstacle asked for after the time ran out is not null, because no frame has run since
    // the last test found one.
    if (!HoldsWithin(m_limit, [&] { return !ObstacleTo(find()); })) Fail("cannot tap", path, ObstacleTo(find()));
    TapNow(*find());
}

void Driver::TapNow(const engine::Node& node) {
    // A finger of its own, so that a script may hold others down meanwhile.
    constexpr int kTappingFinger = 9;
    // Worked out once: the press runs a frame in which the node may move or be destroyed, so the
    // release uses the same point and leaves the node alone.
    const engine::Vec2 centre = CentreOf(node);
    Down(centre, kTappingFinger);
    Up(centre, kTappingFinger);
}

void Driver::FinishRealWork() {
    const auto end = std::chrono::steady_clock::now() + kPatience;
    while (true) {
        if (m_hooks.pump) m_hooks.pump();
        // The held ones are read after the count, so that one let go in between is still waited for.
        const int pending = engine::PendingWork::count();
        // With 3 jobs pending and 1 held back, 2 are waited for. Both counts are read separately,
        // so the difference is kept from going below zero.
        const int jobs = std::max(0, pending - (m_hooks.heldWork ? m_hooks.heldWork() : 0));
        if (jobs <= m_stuckJobs || std::chrono::steady_clock::now() > end) {
            // If 2 jobs outlast the patience, later frames wait only while there are more than 2.
            // Once the count falls to 1, this falls with it, so a new job is waited for again.
            m_stuckJobs = jobs;
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
        // The main thread's share of the work goes on between looks while the clock stands still,
        // so a long wait costs no game time.
        engine::runPostedTasks();
        m_application.Loop();
    }
}

}  // namespace drive
