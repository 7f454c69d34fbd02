/*
 * Runs the start of the game against a local server, with a stepped clock and a temporary data
 * folder, and checks the status texts, the alerts, the files written and the completions counted.
 * The fixture is itself the application: a start sets the paths and the update address, launches,
 * and then steps frames, finishing the work of other threads before each one. Taps go in as
 * touches on the buttons found by name in the running scene. A derived fixture swaps the real
 * server for one whose answers the test chooses, which gives failing downloads and malformed
 * files. An earlier start has to come before the servers, because it runs in a child process.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "API/ICore.h"
#include "API/LaunchSettings.h"
#include "AppDelegate.h"
#include "Boot/AlertController.h"
#include "Boot/CheckUpdate.h"
#include "Boot/InitScene.h"
#include "Public/Md5.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/net/Url.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "server/Server.h"
#include "server/web/WebServer.h"
#include "tests/drive/TakeDown.h"
#include "tests/support/Paths.h"
#include "tests/support/PendingWork.h"
#include "tests/support/SteppedClock.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Searches depth first and tests the node itself before its children, so the first match in child
// order wins. The node must not be null; a name that is not found gives null.
engine::Node* FindBelow(engine::Node* node, std::string_view name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children()) {
        if (engine::Node* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

/// Runs the boot scene on the build's resources, up to where it would have the modules launched.
class Boot : public testing::Test, private engine::Application {
protected:
    Boot() { engine::files().setPackageRoot(test::BuildDir().string()); }

    // Runs before the fixture's members are destroyed, so the stepped clock and the temporary
    // folder still exist while the game is taken down.
    void TearDown() override {
        EXPECT_TRUE(drive::EndTheGame()) << "work on other threads does not finish";
        engine::director().setWindow(nullptr);
    }

    // Kept apart from Start for the test that launches the real delegate instead of this fixture.
    // The version is the server's own, so the version check passes unless a test serves another
    // one.
    void Configure(const std::string& updateUrl) const {
        engine::files().setWritableDirectory(m_data.string());
        tcore::GetLaunchSettings().updateUrl = updateUrl;
        CheckUpdate::setVersion(server::Server::AppVersion());
    }

    // The launch calls onLaunch below, which puts the init scene in place. The second that follows
    // is 50 frames of 20 ms.
    void Start(const std::string& updateUrl) {
        Configure(updateUrl);
        engine::files().appendSearchPath("res");
        launch({});
        Run(1s);
    }

    /// A whole start in a process of its own, as the player's last one was. Call it before any thread runs.
    void StartEarlier() {
        // Runs in the child process of ASSERT_EXIT: the counters it changes there stay untouched
        // here, but the files it writes are on disk for both. _exit skips destructors and exit
        // handlers, so the child does not clean up what the parent is about to use.
        const auto start = [this] {
            const server::Server server({.resources = m_packaged});
            Start(server.UpdateUrl());
            _exit(m_completions == 1 ? 0 : 1);
        };
        ASSERT_EXIT(start(), testing::ExitedWithCode(0), "");
        // Gives everything the earlier start left one known old time, by which WrittenFiles tells
        // old files from new ones.
        for (const auto& entry : fs::recursive_directory_iterator(m_data)) fs::last_write_time(entry, kLongAgo);
    }

    // Finishes pending work before the clock moves, so an answer from another thread is there for
    // the frame that follows, whatever the real speed of that thread. Time is rounded up to whole
    // frames: 50 ms would take three. Statuses are recorded on change only, so a text that stays
    // for many frames appears once.
    void Run(std::chrono::milliseconds time) {
        for (; time > 0ms; time -= kFrame) {
            ASSERT_TRUE(test::FinishPendingWork());
            m_clock.Advance(kFrame);
            frame(false);
            if (m_statuses.empty() || m_statuses.back() != Status()) m_statuses.push_back(Status());
        }
    }

    template <class T>
    static T* Find(std::string_view name) {
        // Gives null both when the name is missing and when the node is of another type.
        return dynamic_cast<T*>(FindBelow(engine::director().runningScene(), name));
    }
    // Needs a running scene that holds this label; AlertMessage, in contrast, allows for a missing
    // node and then returns an empty text, which the tests read as "no alert".
    static std::string Status() { return Find<engine::Label>("txt_status")->text(); }
    static std::string AlertMessage() {
        const auto* message = Find<engine::Text>("txt_message");
        return message ? message->text() : "";
    }

    void Tap(const char* name, const char* title) {
        const auto* button = Find<engine::Button>(name);
        // The title is checked as well as the name, because the alert's buttons keep their names
        // while their titles differ from case to case.
        ASSERT_TRUE(button && button->title() == title) << title;
        const engine::Vec2 centre = button->worldBounds().centre();
        engine::input().touchDown(0, centre);
        engine::input().touchUp(0, centre);
        Run(1s);
    }

    /// The files written since `StartEarlier`.
    std::set<std::string> WrittenFiles() const {
        // The set sorts the names, so the tests can list them in a fixed order.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_data)) {
            if (entry.is_regular_file() && entry.last_write_time() != kLongAgo) {
                names.insert(entry.path().lexically_relative(m_data));
            }
        }
        return names;
    }

    static constexpr auto kFrame = 20ms;
    // Whole hours survive a file system that stores times more coarsely than the clock does;
    // WrittenFiles compares for exact equality.
    static inline const fs::file_time_type kLongAgo =
        std::chrono::floor<std::chrono::hours>(fs::file_time_type::clock::now() - 48h);

    test::SteppedClock m_clock;
    test::TempDir m_folder;
    // Must be declared after m_folder, from which it is initialised. It is a subfolder so that
    // tests can put others beside it, such as "served" and "package".
    const fs::path m_data = m_folder.Path() / "data";
    const fs::path m_packaged = test::BuildDir() / "res";
    std::vector<std::string> m_statuses;
    int m_completions = 0;

private:
    // Counts completions where the game would launch its modules, so a test can tell that the
    // start finished and that it did so once.
    bool onLaunch() override {
        engine::director().replaceScene(InitScene::scene());
        InitScene::setInitComplatedFunc([this] { ++m_completions; });
        return true;
    }
};

TEST_F(Boot, TheFirstStartExtractsAndDownloadsNothing) {
    const server::Server server({.resources = m_packaged});
    Start(server.UpdateUrl());
    EXPECT_EQ(m_completions, 1);
    // The statuses begin with the empty label; no update text follows the extraction on a first
    // start.
    EXPECT_THAT(m_statuses, ElementsAre("", "First boot, unzip resource"));
    EXPECT_EQ(test::ReadFile(m_data / "res/logo.png"), test::ReadFile(m_packaged / "logo.png"));
    // The update address brings its own closing slash, hence the path without a leading one in the
    // expected text.
    EXPECT_EQ(game::http::GetUrl("/tank/account/login").c_str(), server.UpdateUrl() + "tank/account/login");
}

TEST_F(Boot, TheSecondStartExtractsAndDownloadsNothing) {
    StartEarlier();
    const server::Server server({.resources = m_packaged});
    Start(server.UpdateUrl());
    EXPECT_EQ(m_completions, 1);
    EXPECT_THAT(m_statuses, ElementsAre("", "Check for updates"));
    // The manifest is the one file written again, even though no resource differs.
    EXPECT_THAT(WrittenFiles(), ElementsAre("md5file.json"));
}

TEST_F(Boot, DownloadsJustTheResourceThatChanged) {
    StartEarlier();
    // Serves a copy, so that one file can differ from what the earlier start extracted while the
    // build's own resources stay as they are.
    fs::copy(m_packaged, m_folder.Path() / "served", fs::copy_options::recursive);
    m_folder.Write("served/logo.png", "a new logo");
    const server::Server server({.resources = m_folder.Path() / "served"});
    Start(server.UpdateUrl());
    EXPECT_EQ(m_completions, 1);
    EXPECT_EQ(Status(), "Updating... 100%  :res/logo.png downloaded.");
    EXPECT_THAT(WrittenFiles(), ElementsAre("md5file.json", "res/logo.png"));
    EXPECT_EQ(test::ReadFile(m_data / "res/logo.png"), "a new logo");
}

TEST_F(Boot, RetryWorksOnceTheServerIsBack) {
    // Held in an optional so that the test can destroy the server and later build another in the
    // same place.
    std::optional<server::Server> server(server::Options{.resources = m_packaged});
    const std::string url = server->UpdateUrl();
    // The game keeps the address it was started with, so the second server has to listen on the
    // same port.
    const int port = server->Port();
    server.reset();
    Start(url);
    // The first retry meets a server that is still down and has to bring the alert back.
    Tap("btn_right", "Retry");
    EXPECT_EQ(AlertMessage(), "Check version error");

    server.emplace(server::Options{.port = port, .resources = m_packaged});
    Tap("btn_right", "Retry");
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(m_completions, 1);
}

TEST_F(Boot, ExitEndsTheProcessWithStatusZero) {
    // Start is part of the tested statement, so the whole game runs in the child process, and the
    // comma operator joins both calls into one expression. No server is expected at this address,
    // which brings up the alert with its Exit button.
    EXPECT_EXIT((Start("http://127.0.0.1:1/"), Tap("btn_left", "Exit")), testing::ExitedWithCode(0), "");
}

TEST_F(Boot, AnAlertWithoutTextsSaysSoAndAButtonWithoutCallbackOnlyClosesIt) {
    Start("http://127.0.0.1:1/");
    // The failed start already shows an alert. Null texts turn into the defaults checked below,
    // and the empty callbacks must not be called when a button is tapped.
    AlertController::getInstance()->show(engine::director().runningScene(), nullptr, nullptr, nullptr, {}, nullptr, {});
    EXPECT_EQ(Find<engine::Text>("txt_title")->text(), "TITLE");
    EXPECT_EQ(AlertMessage(), "NO MESSAGE!!!");
    EXPECT_EQ(Find<engine::Button>("btn_left")->title(), "CANCEL");
    Tap("btn_right", "CONFIRM");
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(m_completions, 0);
}

TEST_F(Boot, ABrokenArchiveStopsItUntilTheNextStart) {
    m_folder.Write("package/res/init.zip", "not an archive");
    // Searched before the build's resources, so the broken archive hides the good one.
    engine::files().prependSearchPath((m_folder.Path() / "package").string());
    const server::Server server({.resources = m_packaged});
    Start(server.UpdateUrl());
    EXPECT_EQ(Status(), "Disk error!!!");
    EXPECT_EQ(m_completions, 0);
    // Had the flag been set, the next start would take the resources for extracted and go straight
    // to the update.
    EXPECT_FALSE(engine::settings().flag("resInited"));
}

// Counts the launch event sent through the core, the sign that the real delegate has got through
// the whole start.
struct LaunchWatcher {
    void Watch() { tcore::GetCore()->RegisterEvent(EVENT_APPLICATION_LAUNCHED, HANDLER(LaunchWatcher::OnLaunched)); }
    void OnLaunched(tcore::ICore*) { ++launches; }
    int launches = 0;
};

TEST_F(Boot, TheRealDelegateGoesFromAnEmptyFolderToTheLaunch) {
    const server::Server server({.resources = m_packaged});
    Configure(server.UpdateUrl());
    LaunchWatcher watcher;
    // Registered before the launch, so that the event cannot be missed.
    watcher.Watch();

    AppDelegate& application = game::ApplicationInit();
    ASSERT_TRUE(application.launch({.offscreen = true}));
    // Steps the delegate and not the fixture, which is why Run does not serve here. It stops at
    // the launch, or after 50 frames without one.
    for (auto time = 0ms; time < 1s && watcher.launches == 0; time += kFrame) {
        ASSERT_TRUE(test::FinishPendingWork());
        m_clock.Advance(kFrame);
        application.frame(false);
    }
    EXPECT_EQ(watcher.launches, 1);
    // After the start the extracted copy is found ahead of the packaged one.
    EXPECT_EQ(engine::files().fullPath("logo.png"), m_data / "res/logo.png");
}

/// A later start, against a server that answers whatever the test tells it to.
class BootWithOddServer : public Boot {
protected:
    BootWithOddServer() {
        // The pattern swallows all leading slashes, so "//7/res/a" is counted and looked up as
        // "7/res/a". Requests are counted even when nothing is served under the name. The lock is
        // needed because the handler runs on the server's side while the test changes the maps.
        m_web.Get("/+(.*)", [this](const server::WebRequest& request) {
            const std::lock_guard lock(m_mutex);
            ++m_requests[request.capture];
            const auto found = m_files.find(request.capture);
            return found == m_files.end() ? server::WebResponse::NotFound()
                                          : server::WebResponse{.body = found->second};
        });
        m_web.Start();
        // Marks the resources as extracted, so the start skips the archive and goes to the version
        // check.
        m_folder.Write("data/settings.json", R"({"resInited": "true"})");
        Serve("version.json", m_goodVersion);
    }
    // The mutex and the maps are declared after the server and so are destroyed before it. It has
    // to stop here, or a late request could reach them when they are gone.
    ~BootWithOddServer() override { m_web.Stop(); }

    void Start() { Boot::Start(m_web.Origin() + "/"); }
    void Serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(m_mutex);
        m_files[name] = bytes;
    }
    int Requests(const std::string& name) {
        const std::lock_guard lock(m_mutex);
        // A name that was never asked for is entered with zero and so counts as no request.
        return m_requests[name];
    }

    const std::string m_goodVersion = R"({"host": "http://web/", "ver": ")" + server::Server::AppVersion() + R"(",
        "server": [{"name": "A", "ip": "10.0.0.1", "port": "7001"}, {"name": "B", "ip": "10.0.0.2", "port": "7002"}]})";
    server::WebServer m_web{0};
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::map<std::string, int> m_requests;
};

TEST_F(BootWithOddServer, AFileThatFailsIsFetchedAgainAfterAPauseThatGrows) {
    Serve("md5file.json", R"({"version": "7", "md5": {"/res/a/b c.txt": ")" + tlib::md5(std::string("whole")) + "\"}}");
    // The version forms a folder of the address, the space is encoded, and the double slash comes
    // from the closing slash that Start adds to the origin.
    const std::string report = "Updating... 0%  :" + m_web.Origin() + "//7/res/a/b%20c.txt";
    Start();
    EXPECT_EQ(Status(), report + " download error, retry!!!!");
    // At 0, 0.1, 0.2, 0.3, 0.5 and 0.9 s; the pauses double up to 5 s.
    EXPECT_THAT(Requests("7/res/a/b c.txt"), testing::AllOf(testing::Ge(5), testing::Le(7)));
    // The next tries come at about 1.7, 3.3 and 6.5 s, which makes nine. The one after them would
    // be due near 11.5 s, past the 10 s run so far.
    Run(9s);
    EXPECT_THAT(Requests("7/res/a/b c.txt"), testing::AllOf(testing::Ge(8), testing::Le(9)));

    Serve("7/res/a/b c.txt", "corrupt");
    // As long as the longest pause, so at least one more try falls within it.
    Run(5s);
    EXPECT_EQ(Status(), report + " md5 check error, retry!!!!");
    // Bytes with the wrong sum never reach the disk.
    EXPECT_FALSE(fs::exists(m_data / "res"));

    // A plain file where a folder is needed makes the save fail although the download is good.
    m_folder.Write("data/res", "in the way");
    Serve("7/res/a/b c.txt", "whole");
    Run(5s);
    EXPECT_EQ(Status(), report + " cannot save, disk error!!!!");
    // While a file it names is unsaved, the manifest is not on disk either, so a later start
    // cannot take the update for done.
    EXPECT_FALSE(fs::exists(m_data / "md5file.json"));

    // Once the obstacle is gone the next repeat succeeds without any tap.
    fs::remove(m_data / "res");
    Run(5s);
    EXPECT_EQ(test::ReadFile(m_data / "res/a/b c.txt"), "whole");
    EXPECT_EQ(m_completions, 1);
}

TEST_F(BootWithOddServer, AFileNamedLikeAFolderHereEndsTheUpdateAtOnce) {
    // Makes both "/res" and "/res/a" names of existing folders.
    fs::create_directories(m_data / "res/a");
    const auto manifest = [](const std::string& name) {
        return R"({"version": "7", "md5": {")" + name + R"(": ")" + tlib::md5(std::string("x")) + "\"}}";
    };
    // Both files can be had, so the zero requests below show that the names were refused before
    // any download.
    Serve("7/res", "x");
    Serve("7/res/a", "x");
    Serve("md5file.json", manifest("/res"));
    Start();
    EXPECT_EQ(AlertMessage(), "Update resource error");
    Serve("md5file.json", manifest("/res/a"));
    Tap("btn_right", "Retry");
    Run(5s);
    EXPECT_EQ(AlertMessage(), "Update resource error");
    EXPECT_EQ(Requests("7/res") + Requests("7/res/a"), 0);
    EXPECT_EQ(m_completions, 0);
}

TEST_F(BootWithOddServer, AManifestThatNamesOneFileInsideAnotherEndsTheUpdateAtOnce) {
    // Fetched, the first of the two to come would stand in the other's way for good.
    Serve("md5file.json", R"({"version": "7", "md5": {"/res/a": ")" + tlib::md5(std::string("x")) +
                              R"(", "/res/a/b": ")" + tlib::md5(std::string("y")) + "\"}}");
    Serve("7/res/a", "x");
    Serve("7/res/a/b", "y");
    Start();
    EXPECT_EQ(AlertMessage(), "Update resource error");
    EXPECT_EQ(Requests("7/res/a") + Requests("7/res/a/b"), 0);
    EXPECT_FALSE(fs::exists(m_data / "res"));
}

TEST_F(BootWithOddServer, AnUnusableVersionFileOrManifestShowsTheAlert) {
    Serve("version.json", "");
    Start();
    for (const char* text :
         {"{", "[]", "{}", R"({"ver": 1})", R"({"ver": "0", "host": {}})", R"({"ver": "0", "mainsite": 7})",
          R"({"ver": "0", "server": [1]})", R"({"ver": "0", "server": [{"port": []}]})"}) {
        Serve("version.json", text);
        Tap("btn_right", "Retry");
        // Stops at the first surprise, since the next round needs this alert to be up for its tap.
        ASSERT_EQ(AlertMessage(), "Check version error") << text;
    }
    // Without its "ver" the file still names the host and the servers.
    Serve("version.json", R"({"host": "http://early/", "server": [{"name": "Z", "ip": "10.0.0.9", "port": "7009"}]})");
    Tap("btn_right", "Retry");
    EXPECT_EQ(AlertMessage(), "Check version error");
    EXPECT_EQ(CheckUpdate::getInstance()->getHostUrl(), "http://early/");
    // The store's address is not needed when the versions match.
    std::string goodVersion = m_goodVersion;
    // Position 1 is just behind the opening brace, so the text stays valid JSON.
    goodVersion.insert(1, R"("mainsite": [], )");
    Serve("version.json", goodVersion);
    Tap("btn_right", "Retry");
    // Besides wrong types, this covers names that would leave the data folder: "/../a", "//tmp/a",
    // "a" without its slash, and a version with "..".
    for (const char* text :
         {"", "[]", R"({"md5": []})", R"({"version": {}})", R"({"md5": {"/a": 1}})", R"({"md5": {"/../a": "1"}})",
          R"({"md5": {"//tmp/a": "1"}})", R"({"md5": {"a": "1"}})", R"({"version": "../x", "md5": {"/a": "1"}})"}) {
        Serve("md5file.json", text);
        Tap("btn_right", "Retry");
        ASSERT_EQ(AlertMessage(), "Update resource error") << text;
    }
    // With no files to fetch the update is complete at once.
    Serve("md5file.json", R"({"version": "1", "md5": {}})");
    Tap("btn_right", "Retry");
    EXPECT_EQ(m_completions, 1);
    // Z stays from the file without "ver", and the many retries do not list A or B twice.
    EXPECT_THAT(CheckUpdate::getInstance()->getHostInfo(),
                ElementsAre(testing::FieldsAre("Z", "10.0.0.9", 7009), testing::FieldsAre("A", "10.0.0.1", 7001),
                            testing::FieldsAre("B", "10.0.0.2", 7002)));
    EXPECT_STREQ(game::http::GetUrl("/x").c_str(), "http://web//x");
    // The limit holds for the whole address, host included, and what goes beyond it is cut off.
    EXPECT_EQ(game::http::GetUrl(std::string(300, 'x').c_str()).Length(), 256);
}

TEST_F(BootWithOddServer, AnotherVersionLeadsToTheStore) {
    std::vector<std::string> opened;
    // Records the address instead of opening it; the comma expression reports success to the
    // caller.
    engine::setUrlOpener([&](const std::string& url) { return opened.emplace_back(url), true; });
    Serve("version.json", R"({"ver": "99", "mainsite": "https://store.example/tank"})");
    Start();
    EXPECT_EQ(AlertMessage(), "有新版本,请跳转商店更新");
    Tap("btn_right", "OK");
    EXPECT_THAT(opened, ElementsAre("https://store.example/tank"));
    EXPECT_EQ(AlertMessage(), "");
    // A differing version ends the check before the manifest is asked for.
    EXPECT_EQ(Requests("md5file.json"), 0);
}

}  // namespace
