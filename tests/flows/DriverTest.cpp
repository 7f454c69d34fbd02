/*
 * Tests the script driver in two ways. The fixture builds a small scene in this process and plays
 * scripts on it under a stepped clock, so a test can compare moments exactly. Play turns a
 * script's output or its failure into one string for the tests to check. The last test starts the
 * tank-drive program itself and checks how it refuses bad arguments.
 */
#include "tests/drive/Driver.h"

#include <sstream>

#include "engine/base/MainThread.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextField.h"
#include "tests/drive/Script.h"
#include "tests/drive/TakeDown.h"
#include "tests/support/Program.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The driver on a scene of two buttons "pnl/btn", which write their number into their title, and a field.
class DriverTest : public testing::Test {
protected:
    struct BareApplication : engine::Application {
        bool onLaunch() override { return true; }
    };

    DriverTest() {
        const auto scene = engine::make<engine::Layer>();
        m_panel = Add<engine::Panel>(*scene, "pnl", {});
        Add<engine::Button>(*m_panel, "btn", {-500, 0});  // a template, out of sight
        for (const int number : {1, 2}) {
            Add<engine::Button>(*m_panel, "btn", {200 * number, 0})
                ->setTouchHandler([number](engine::Widget& button, engine::TouchPhase phase) {
                    if (phase != engine::TouchPhase::Ended) return;
                    static_cast<engine::Button&>(button).setTitle(std::to_string(number) + " was tapped");
                });
        }
        // The field has no name of its own, so scripts reach it through its parent "entry" and the
        // tree prints it as "-".
        Add<engine::TextField>(*Add<engine::Node>(*scene, "entry", {0, 500}), "", {});
        engine::director().replaceScene(scene);
    }

    void TearDown() override { EXPECT_TRUE(drive::EndTheGame()); }

    template <class T>
    static T* Add(engine::Node& parent, const char* name, engine::Vec2 position) {
        const auto node = engine::make<T>();
        node->setName(name);
        node->setPosition(position);
        node->setSize({100, 100});
        parent.addChild(node);
        return node;
    }

    /// What the script printed, or how it failed.
    std::string Play(std::string_view script) {
        std::ostringstream out;
        try {
            drive::RunScript(m_driver, script, out);
        } catch (const drive::Failure& failure) {
            // On a failure the text printed so far is dropped and only the message is returned.
            return failure.what();
        }
        return out.str();
    }

    test::SteppedClock m_clock;
    BareApplication m_application;
    drive::Driver m_driver{m_application, m_clock, {.readyScene = [] { return "sample"; }}};
    engine::Ref<engine::Panel> m_panel;
};

TEST_F(DriverTest, PlaysAScript) {
    // The template out of sight does not count, so btn@2 is the button at 400. The step "try
    // nothing" finds no widget, yet the script goes on. A "#" inside a word is text, so "no#1
    // here" is typed whole and Backspace leaves "no#1 her". The touch at 250, 50 falls in the
    // first button, which spans 200 to 300.
    EXPECT_EQ(Play("scene sample  # a comment\n"
                   "tap pnl/btn@2\n see 2 was\n"
                   "try nothing\n"
                   "type entry no#1 here\n key Backspace down\n"
                   "down 250 50 1\n up 250 50 1\n"
                   "tree"),
              "pnl [0 0 100x100]\n"
              "  btn \"1 was tapped\" [200 0 100x100]\n"
              "  btn \"2 was tapped\" [400 0 100x100]\n"
              "entry [0 500 100x100]\n"
              "  - \"no#1 her\" [0 500 100x100]\n");
}

TEST_F(DriverTest, WaitsWhileAWidgetIsCovered) {
    engine::Panel* cover = Add<engine::Panel>(*m_panel, "cover", {200, 0});
    cover->setTouchEnabled(true);
    // The cover goes after 5 seconds: the first script gives up after 1 and must name what is in
    // the way, the second allows 10 and gets through.
    cover->runAction(engine::action::sequence({engine::action::delay(5), engine::action::removeSelf()}));
    EXPECT_THAT(Play("limit 1\ntap btn"),
                AllOf(HasSubstr("line 2: tap btn"), HasSubstr("covered"), HasSubstr("cover [")));
    EXPECT_EQ(Play("limit 10\ntap btn\nsee 1 was tapped"), "");
}

TEST_F(DriverTest, RefusesAWrongScriptBeforeItStarts) {
    const long long start = m_clock.microseconds();
    for (const char* line : {"jump", "tap", "tap a b", "wait soon", "key F13 down", "key A sideways", "down 1"}) {
        EXPECT_THAT(Play(std::string("wait 100\n") + line), HasSubstr(std::string("line 2: ") + line));
    }
    // A clock that has not moved shows that even the valid first line, a wait, was not run.
    EXPECT_EQ(m_clock.microseconds(), start);
}

TEST_F(DriverTest, TheClockWaitsForOtherThreads) {
    const long long start = m_clock.microseconds();
    long long completedAt = 0;
    std::thread worker([&, work = engine::PendingWork()] {
        std::this_thread::sleep_for(20ms);
        // The posted function holds a copy of the pending work, so the clock stands still until it
        // has run, not just until the worker has posted it. That is why completedAt equals the
        // start although the driver waits a whole second.
        engine::postToMainThread([&, work] { completedAt = m_clock.microseconds(); });
    });
    m_driver.Wait(1s);
    worker.join();
    EXPECT_EQ(completedAt, start);
}

TEST(DriverProgram, AnswersAWrongOptionWithOneLine) {
    const test::TempDir folder;
    const std::string script = folder.Write("tree.drive", "tree\n").string();
    const std::string optioned = folder.Write("rich.drive", "# options: --preset rich\ntree\n").string();
    const std::string missing = (folder.Path() / "none.drive").string();
    // The last three have no bad option on the command line: a folder, a script whose file does
    // not exist, and a script whose own options line is wrong.
    for (const std::string& arguments :
         {"--nonsense " + script, "--battle-seconds -3 " + script, "--update-url ftp://example " + script,
          "--size 7 " + script, folder.Path().string(), missing, optioned}) {
        test::Program driver("tank-drive", arguments);
        EXPECT_THAT(driver.ReadLine(), testing::StartsWith("tank-drive: ")) << arguments;
        EXPECT_EQ(driver.ReadLine(), "") << arguments;
        EXPECT_EQ(driver.WaitForExitStatus(), 2) << arguments;
    }
    // Named before the missing script is asked for.
    test::Program bare("tank-drive", "--nonsense");
    EXPECT_THAT(bare.ReadLine(), testing::HasSubstr("--nonsense"));
    EXPECT_EQ(bare.WaitForExitStatus(), 2);
}

}  // namespace
