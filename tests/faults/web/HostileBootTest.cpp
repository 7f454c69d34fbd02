// The update server's "version.json" and "md5file.json", spoiled before the boot asks for them: the boot must show its
// alert, and go on to the lobby once the server behaves again. HOSTILE_WEB=all also spoils each field of them in every
// way, each in a process of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"
#include "tests/faults/web/RelayedRun.h"

namespace faults {
namespace {

using namespace std::chrono_literals;

constexpr const char* kVersionFile = "/version.json";
constexpr const char* kManifest = "/md5file.json";
constexpr std::string_view kCheckError = "Check version error";
constexpr std::string_view kUpdateError = "Update resource error";
constexpr std::string_view kStoreAlert = "有新版本";
constexpr std::string_view kFileRetry = "retry!!!!";
/// A first start unpacks its resources before it asks for the manifest.
constexpr auto kBootLimit = 60s;
constexpr int kRepliesToATap = 2;

/// The fields that the boot reads. Of the server list its first entry, and of the digests the first.
const std::vector<std::vector<std::string>> kVersionFields = {
    {"host"}, {"server"},  {"server", "0"}, {"server", "0", "name"}, {"server", "0", "ip"}, {"server", "0", "port"},
    {"ver"},  {"mainsite"}};
const std::vector<std::vector<std::string>> kManifestFields = {{"version"}, {"md5"}, {"md5", "*"}};

bool Everything() {
    const char* wanted = std::getenv("HOSTILE_WEB");
    return wanted && std::string_view(wanted) == "all";
}

bool Shows(std::string_view text) {
    return drive::IsTextInSight(text);
}

/// The alert of the version file or of the manifest, whose "Retry" asks again.
bool ShowsErrorAlert() {
    return Shows(kCheckError) || Shows(kUpdateError);
}

class HostileBoot : public testing::Test {
protected:
    explicit HostileBoot(const std::function<void(WebRelay&)>& beforeBoot = {})
        : m_game(server::Preset::Fresh, beforeBoot) {
        Player().Limit(kBootLimit);
    }

    drive::Driver& Player() { return m_game.Player(); }

    /// "Retry" on the boot's alert, once the server behaves, leads to the login screen and into the lobby.
    void RetryAndEnter(const std::string& after) {
        m_game.Relay().Behave();
        Player().Tap("btn_right");
        Player().Scene("login");
        drive::EnterLobby(Player(), "Ironside");
        Player().Scene("main");
        m_game.ExpectNothingOutside(after);
        m_game.ExpectNoNewFailedChecks(0, after);
        m_game.ExpectNoTokenInTheClear();
    }

    /// Each spoiler of the whole file in turn, each shown by the alert, whose "Retry" asks again. The alert's button
    /// acts on the first event it reports, so a reply that fails at once shows the alert again under the finger, whose
    /// lifting asks once more: that reply is spoiled too.
    void SpoilAsAWhole(const char* path) {
        const std::vector<Mutation> spoilers = WholeBodyMutations();
        for (std::size_t i = 0; i < spoilers.size(); ++i) {
            m_game.Relay().Spoil(path, spoilers[i], kRepliesToATap);
            if (i > 0) Player().Tap("btn_right");
            Player().Until("the error alert after " + spoilers[i].Name(), ShowsErrorAlert);
            EXPECT_TRUE(m_game.Relay().Spoiled()) << spoilers[i].Name();
            m_game.Relay().Behave();
        }
        RetryAndEnter(std::string(path) + " spoiled as a whole");
    }

    RelayedRun m_game;
};

TEST_F(HostileBoot, AVersionFileSpoiledAsAWholeShowsTheAlertUntilTheServerBehaves) {
    SpoilAsAWhole(kVersionFile);
}

TEST_F(HostileBoot, AManifestSpoiledAsAWholeShowsTheAlertUntilTheServerBehaves) {
    SpoilAsAWhole(kManifest);
}

struct Spoiler {
    const char* path;
    Mutation mutation;
};

class HostileBootField : public HostileBoot, public testing::WithParamInterface<Spoiler> {
protected:
    HostileBootField() : HostileBoot([](WebRelay& relay) { relay.Spoil(GetParam().path, GetParam().mutation); }) {}

    bool Under(const std::string& path, const std::string& first) const {
        return GetParam().path == path && GetParam().mutation.field.front() == first;
    }
};

/// Where a field spoiled as the server may well mean it leads: a text "ver" is a new version, a host or server that is
/// not there is used until the next start, and a digest that no file has is fetched again until the next start. The
/// store alert and the fetching stop the boot before any login, and the host or server may stop it at the login, so
/// there the scan looks for whatever tokens the game was given.
TEST_P(HostileBootField, TheBootEndsInAScreenThatItMeans) {
    const std::string what = std::string(GetParam().path) + " (" + GetParam().mutation.Name() + ")";
    Player().Until("the end of the boot", [] {
        return ShowsErrorAlert() || Shows(kStoreAlert) || Shows(kFileRetry) || drive::FindInSight("btn_tourist_login");
    });
    EXPECT_TRUE(m_game.Relay().Spoiled());
    if (ShowsErrorAlert()) return RetryAndEnter(what);
    bool inLobby = false;
    if (Shows(kStoreAlert)) {
        EXPECT_TRUE(Under(kVersionFile, "ver")) << "the store alert after " << what;
    } else if (Shows(kFileRetry)) {
        EXPECT_TRUE(Under(kManifest, "md5")) << "a file fetched again and again after " << what;
    } else {
        m_game.Relay().Behave();
        Player().Limit(20s);
        try {
            drive::EnterLobby(Player(), "Ironside");
            inLobby = true;
        } catch (const drive::Failure& failure) {
            EXPECT_TRUE(Under(kVersionFile, "host") || Under(kVersionFile, "server"))
                << "no lobby after " << what << ": " << failure.what();
        }
    }
    m_game.ExpectNothingOutside(what);
    m_game.ExpectNoNewFailedChecks(0, what);
    m_game.ExpectNoTokenInTheClear(inLobby);
}

std::vector<Spoiler> FieldSpoilers() {
    std::vector<Spoiler> spoilers;
    if (!Everything()) return spoilers;
    for (const auto& [path, fields] :
         {std::pair{kVersionFile, &kVersionFields}, std::pair{kManifest, &kManifestFields}}) {
        for (const auto& field : *fields) {
            for (const Mutation& mutation : FieldMutations(field)) spoilers.push_back({path, mutation});
        }
    }
    return spoilers;
}

std::string SpoilerName(const testing::TestParamInfo<Spoiler>& info) {
    std::string name =
        std::string(info.param.path) + "_" + info.param.mutation.Name() + "_" + std::to_string(info.index);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HostileBootField);
INSTANTIATE_TEST_SUITE_P(EachField, HostileBootField, testing::ValuesIn(FieldSpoilers()), SpoilerName);

}  // namespace
}  // namespace faults
