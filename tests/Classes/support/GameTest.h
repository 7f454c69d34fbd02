#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

#include "API/ICore.h"
#include "engine/scene/Application.h"
#include "tests/Classes/support/FailedChecks.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace test {

/// The real core, without modules, on the built resources, a temporary writable folder and a stepped clock. The end
/// of a case takes down the modules and the core's services, and fails the case if anything of it is still there.
class CoreTest : public testing::Test {
protected:
    static constexpr int kFrameMs = 10;

    /// Prepares everything but launches nothing: a fixture's constructor may still write files and settings, or take
    /// another screen shape with `AppDelegate::AdoptScreenShape`.
    CoreTest();
    ~CoreTest() override;
    void SetUp() override;
    void TearDown() override;

    /// One frame at the present time.
    void Frame();
    /// Lets game time pass, frame by frame. The clock waits for transfers and decodes that are under way.
    void Run(int milliseconds);
    /// Runs until the condition holds. False when it still does not after `limitMs` of game time and, for the sake
    /// of peers on other threads, a few seconds of real time. To show that something does not happen, use `Run`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int limitMs = 10'000);

    /// Switches to the scene and runs until it is on screen. Null when it never is.
    tcore::ISceneLayer* EnterScene(const char* name);
    /// The frontmost shown node on screen whose path of names ends in `path` ("pnl_box/btn_yes"), or null.
    engine::Node* FindShown(const std::string& path) const;
    /// Whether a shown text, label or button title contains these words.
    bool Shows(const std::string& words) const;
    /// A real touch, down and up, and then a frame. The test fails when `FindShown` finds nothing.
    void Tap(const std::string& path);
    void TapAt(engine::Vec2 location);
    /// One frame, then runs until the running scene has loaded what it shows.
    void Settle();
    /// Switches to the scene, runs until it is on screen, and settles. The test fails when it never is.
    void Enter(const char* scene);
    /// Taps each in turn and settles after each.
    void Press(const char* path);
    void Press(std::initializer_list<const char*> paths);
    /// Draws the running scene; the first call opens an offscreen window. A path names a PNG file to write.
    void Draw(const std::string& picturePath = {});

    TempDir m_writable;
    SteppedClock m_clock;
    FailedChecks m_checks;
    /// Turn it off to let game time pass while a server of the test holds an answer back.
    bool m_clockWaitsForWork = true;

private:
    friend class FakeGameServer;
    friend class FakeWebApi;

    struct BareApplication : engine::Application {
        bool onLaunch() override { return true; }
    };

    void FinishPendingWork(const std::function<bool()>& isEnough);

    BareApplication m_application;
};

/// The same with all modules launched. There is no boot scene, and `EVENT_APPLICATION_LAUNCHED` is not pushed.
class GameTest : public CoreTest {
protected:
    void SetUp() override;
};

}  // namespace test
