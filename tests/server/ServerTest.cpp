/*
 * Tests the server's file updates and voice messages over real HTTP, on a resource folder built
 * anew for each test. The fixture writes the files, starts a server on them and connects a client
 * to the port it got, in the order of its members. Tests then change files or upload recordings
 * and check that the answers follow.
 */
#include "server/Server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <json/json.h>

#include <sstream>

#include "server/web/VoiceStore.h"
#include "tests/support/Paths.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class UpdateServer : public testing::Test {
protected:
    // Runs while m_server is being initialised, so m_folder has to be declared before it. The
    // manifest lists a present file and a missing one, and leaves out two others that exist.
    server::Options Prepare() const {
        m_folder.Write("res/md5file.json", R"({"version": "v1", "md5": {"/res/a b/c.txt": "", "/res/gone.txt": ""}})");
        m_folder.Write("res/a b/c.txt", "abc");
        m_folder.Write("res/unlisted.txt", "unlisted");
        m_folder.Write("secret.txt", "secret");
        // A server needs its tables, though this manifest lists none of them.
        for (const char* folder : {"config", "dccenter", "map"}) {
            std::filesystem::create_directory_symlink(test::BuildDir() / "res" / folder,
                                                      m_folder.Path() / "res" / folder);
        }
        return {.resources = m_folder.Path() / "res"};
    }

    Json::Value GetJson(const std::string& path) {
        Json::Value value;
        std::istringstream(m_client.Get(path)->body) >> value;
        return value;
    }

    httplib::Result Upload(const std::string& bytes) { return m_client.Post("/voice", bytes, "audio/amr"); }
    // The update URL ends in a slash. Cutting one character less than its length keeps that slash
    // as the start of the path.
    httplib::Result Download(const std::string& url) {
        return m_client.Get(url.substr(m_server.UpdateUrl().size() - 1));
    }

    test::TempDir m_folder;
    server::Server m_server{Prepare()};
    httplib::Client m_client{"127.0.0.1", m_server.Port()};
};

TEST_F(UpdateServer, NamesItselfAndTheVersionOfThisBuild) {
    const Json::Value version = GetJson("/version.json");
    EXPECT_EQ(version["host"].asString() + "/", m_server.UpdateUrl());
    EXPECT_EQ(version["ver"].asString(), server::Server::AppVersion());
    EXPECT_TRUE(version["server"].isArray());
    EXPECT_THAT(Download(version["mainsite"].asString())->body, HasSubstr(server::Server::AppVersion()));
}

TEST_F(UpdateServer, ManifestFollowsTheFilesOnDisk) {
    const Json::Value manifest = GetJson("/md5file.json");
    EXPECT_EQ(manifest["version"], "v1");
    EXPECT_THAT(manifest["md5"].getMemberNames(), ElementsAre("/res/a b/c.txt"));
    EXPECT_EQ(manifest["md5"]["/res/a b/c.txt"], "900150983cd24fb0d6963f7d28e17f72");

    // The digest in the manifest on disk is empty, so the served one is computed, and a changed
    // file shows without a restart.
    m_folder.Write("res/a b/c.txt", "");
    EXPECT_EQ(GetJson("/md5file.json")["md5"]["/res/a b/c.txt"], "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(UpdateServer, ServesOnlyListedFiles) {
    EXPECT_EQ(m_client.Get("//v1/res/a%20b/c.txt")->body, "abc");
    // The paths with dots try to leave the folder, once plainly and once percent-encoded.
    for (const char* path : {"/v1/res/unlisted.txt", "/v1/res/gone.txt", "/v1/res/../secret.txt",
                             "/v1/res/%2e%2e/secret.txt", "/secret.txt"}) {
        EXPECT_EQ(m_client.Get(path)->status, 404) << path;
    }
}

TEST_F(UpdateServer, KeepsTheLatestVoiceMessages) {
    // The zero bytes show that a recording is kept by its length and not as a C string.
    const std::string recording = "#!AMR\n" + std::string(20'000, '\0');
    const std::string url = Upload(recording)->body;
    ASSERT_THAT(url, StartsWith(m_server.UpdateUrl()));
    EXPECT_EQ(Download(url)->body, recording);
    EXPECT_EQ(Upload("")->status, 400);
    EXPECT_EQ(Upload(std::string(3 << 20, 'x'))->status, 413);

    // This many newer recordings push the first one out.
    for (size_t i = 0; i < server::VoiceStore::kCapacity; ++i) Upload(std::to_string(i));
    EXPECT_EQ(Download(url)->status, 404);
}

TEST_F(UpdateServer, RefusesToStartOnATakenPortOrWithoutResources) {
    EXPECT_THROW(server::Server({.port = m_server.Port(), .resources = m_folder.Path() / "res"}), std::runtime_error);
    // The manifest lies one folder down, in res, so this folder has none.
    EXPECT_THROW(server::Server({.resources = m_folder.Path()}), std::runtime_error);
}

}  // namespace
