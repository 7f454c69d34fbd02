#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/Listener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Node.h"
#include "tests/support/SteppedClock.h"

namespace drive {

/// A command that could not be carried out. It says why, and what was on the screen.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays an application as its user would, frame by frame on the stepped clock (docs/driver.md). A command that waits
/// lets game time pass until its condition holds, and throws `Failure` at the time limit.
class Driver {
public:
    struct Hooks {
        /// The name of the scene that runs and is ready for its user; empty while there is none.
        std::function<std::string()> readyScene = {};
        /// Lets what runs beside the application do its work. Called before the clock moves, maybe many times.
        std::function<void()> pump = {};
        /// How many of the jobs under way are held back on purpose until game time passes, and are not waited for.
        std::function<int()> heldWork = {};
    };

    /// The game time of one frame.
    static constexpr std::chrono::microseconds kFrame{16'667};

    Driver(engine::Application& application, test::SteppedClock& clock, Hooks hooks);

    void Scene(std::string_view name);
    /// `path` is the end of a path of names, such as "pnl_btn/btn_back"; "@2" after it picks the second on screen.
    void Tap(std::string_view path);
    /// False when the widget could not be touched within a second.
    bool Try(std::string_view path);
    /// Taps the text field in or at `path` and types at the end of its text.
    void Type(std::string_view path, std::string_view text);
    void See(std::string_view text);
    /// Waits for any condition; `what` names it in the failure.
    void Until(std::string_view what, const std::function<bool()>& condition);

    void KeyDown(engine::Key key);
    void KeyUp(engine::Key key);
    void Down(engine::Vec2 location, int finger = 0);
    void Move(engine::Vec2 location, int finger = 0);
    void Up(engine::Vec2 location, int finger = 0);

    /// Runs one frame. Most are not drawn, and none without `mayDraw`.
    void Step(bool mayDraw = true);
    void Wait(std::chrono::milliseconds time);
    void Limit(std::chrono::milliseconds time) { m_limit = time; }

    /// Writes a PNG of the screen.
    void Shot(const std::string& file);

private:
    bool HoldsWithin(std::chrono::milliseconds limit, const std::function<bool()>& condition);
    void TapWhenReady(std::string_view path, const std::function<engine::Node*()>& find);
    void TapNow(const engine::Node& node);
    void FinishRealWork();

    engine::Application& m_application;
    test::SteppedClock& m_clock;
    Hooks m_hooks;
    std::chrono::milliseconds m_limit = std::chrono::seconds(10);
    long long m_frames = 0;
    /// Jobs that outlasted our patience, and are not waited for again.
    int m_stuckJobs = 0;
};

}  // namespace drive
