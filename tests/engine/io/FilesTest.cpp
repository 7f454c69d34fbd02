/*
 * Tests the file search, writing, unpacking, settings and the signatures of Java calls. Most cases
 * work in a temporary folder, which the fixture makes the package root, with "data" in it as the
 * writable directory. The fixture also collects the log, so that a case can demand that a fault is
 * reported in exactly one line.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/base/Log.h"
#include "engine/io/Archive.h"
#include "engine/io/JavaBridge.h"
#include "engine/io/Settings.h"
#include "tests/support/Paths.h"

namespace {

namespace fs = std::filesystem;
using engine::files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
protected:
    Storage() {
        files().setPackageRoot(m_root);
        files().setWritableDirectory(m_root + "data");
        engine::setLogSink([this](auto, auto, std::string_view text) { m_log.emplace_back(text); });
    }
    // The sink writes into this fixture, so it must not stay behind.
    ~Storage() override { engine::setLogSink({}); }

    /// Stored, not compressed, so that a test can find an entry's bytes in it.
    std::string MakeZip(const std::vector<std::pair<const char*, std::string_view>>& entries) const {
        std::string path = m_root + "archive.zip";
        // Cases make several archives under this one path, so each starts empty.
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // libzip does not copy the bytes but reads them when the archive is closed, so
            // `entries` must live until then.
            const auto index = zip_file_add(zip, name, zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        }
        zip_close(zip);
        return path;
    }

    test::TempDir m_folder;
    // Ends in a slash, as the cases append names to it directly.
    const std::string m_root = m_folder.Path().string() + "/";
    std::vector<std::string> m_log;
};

TEST_F(Storage, TheFirstSearchPathThatHasTheFileWins) {
    m_folder.Write("res/a.txt", "packaged");
    m_folder.Write("res/b.txt", "only packaged");
    m_folder.Write("data/res/a.txt", "updated");
    files().appendSearchPath("res");
    files().prependSearchPath(files().writableDirectory() + "res");
    files().appendSearchPath("res/");

    // A relative path is taken from the package root and ends in a slash, so "res" and "res/" are
    // one path, listed once.
    EXPECT_THAT(files().searchPaths(), ElementsAre(m_root + "data/res/", m_root, m_root + "res/"));
    EXPECT_EQ(files().read("a.txt"), "updated");
    // An absolute path passes the search by.
    EXPECT_EQ(files().read(m_root + "res/a.txt"), "packaged");
    EXPECT_EQ(files().fullPath("b.txt"), m_root + "res/b.txt");
    EXPECT_FALSE(files().exists("res"));
    EXPECT_EQ(files().read("c.txt"), std::nullopt);
    EXPECT_THAT(m_log, ElementsAre(HasSubstr("c.txt")));
}

TEST_F(Storage, AWriteReplacesTheFileAndLeavesNothingElse) {
    const std::string path = m_root + "x/y/file";
    ASSERT_TRUE(engine::writeFile(path, "old"));
    // A second name for the same file: writing in place would show through it, while putting a new
    // file at `path` leaves it as it was.
    fs::create_hard_link(path, m_root + "old");
    ASSERT_TRUE(engine::writeFile(path, "new"));
    EXPECT_EQ(test::ReadFile(path), "new");
    EXPECT_EQ(test::ReadFile(m_root + "old"), "old") << "the old file was written over in place";

    EXPECT_FALSE(engine::writeFile(m_root + "x/y", "a folder is in the way"));
    // The folder "y" and the file in it; a temporary file left behind would make three.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(m_root + "x"), {}), 2);
}

TEST_F(Storage, ExtractsAnArchiveUnlessAnEntryWouldLeaveTheFolder) {
    // The good entry comes first, yet nothing of it may remain when a later one is refused. "a/.."
    // does not leave the folder but names the folder itself.
    for (const char* name : {"../evil", "a/../../evil", "/tmp/evil", "..\\evil", "a/.."}) {
        EXPECT_FALSE(engine::extractZip(MakeZip({{"good", "1"}, {name, "2"}}), m_root + "out")) << name;
        EXPECT_FALSE(fs::exists(m_root + "out")) << name;
    }
    // "..c" only begins with two dots and is an ordinary name, so whole parts of a path have to be
    // judged.
    ASSERT_TRUE(engine::extractZip(MakeZip({{"a/b/..c", "text"}, {"empty", ""}, {"folder/", ""}}), m_root + "out"));
    EXPECT_EQ(test::ReadFile(m_root + "out/a/b/..c"), "text");
    EXPECT_TRUE(fs::is_regular_file(m_root + "out/empty"));
    EXPECT_TRUE(fs::is_directory(m_root + "out/folder"));
}

TEST_F(Storage, RefusesABrokenArchiveWithOneLine) {
    const std::string whole = test::ReadFile(MakeZip({{"file", "payload"}}));
    std::string altered = whole;
    // The entry is stored as it is, so its text can be found and changed; its checksum then no
    // longer fits.
    altered[altered.find("payload")] = 'P';
    // Half an archive lacks the directory that a zip has at its end.
    for (const std::string& bytes : {altered, whole.substr(0, whole.size() / 2), std::string()}) {
        m_log.clear();
        EXPECT_FALSE(engine::extractZip(m_folder.Write("broken.zip", bytes), m_root + "out"));
        EXPECT_THAT(m_log, ElementsAre(HasSubstr("broken.zip")));
        EXPECT_FALSE(fs::exists(m_root + "out/file"));
    }
}

TEST_F(Storage, SettingsOutliveTheProcess) {
    engine::Settings before;
    before.setText("name", "更新 \"x\"");
    before.setFlag("music", false);
    before.setInteger("step", -3);
    before.setText("gone", "1");
    before.remove("gone");

    // Read while `before` still lives, so each change must have reached the disk without waiting
    // for the object's end.
    engine::Settings after;
    EXPECT_EQ(after.text("name"), "更新 \"x\"");
    EXPECT_FALSE(after.flag("music", true));
    EXPECT_EQ(after.text("music"), "false");
    EXPECT_EQ(after.integer("step"), -3);
    // Text that is no number gives the fallback.
    EXPECT_EQ(after.integer("name", 7), 7);
    EXPECT_EQ(after.text("gone", "absent"), "absent");
}

TEST_F(Storage, BrokenSettingsAreReportedAndStartAfresh) {
    // Cut off, valid but not an object, and nested so deeply that a parser calling itself for each
    // level could run out of stack.
    for (const std::string& text : {std::string("{\"a\": "), std::string("[1]"), std::string(5000, '[')}) {
        m_log.clear();
        m_folder.Write("data/settings.json", text);
        engine::Settings settings;
        EXPECT_EQ(settings.text("a"), "");
        settings.setInteger("a", 1);
        EXPECT_EQ(engine::Settings().integer("a"), 1);
        // One line for three objects: the change has replaced the broken file, so the last one
        // reads a good one.
        EXPECT_THAT(m_log, ElementsAre(HasSubstr("settings.json")));
    }
}

TEST_F(Storage, ASecretOpensOnlyUnalteredAndWithTheUsersKey) {
    engine::Settings().setSecret("token", "open sesame");
    engine::Settings settings;
    EXPECT_EQ(settings.secret("token"), "open sesame");
    EXPECT_THAT(test::ReadFile(m_root + "data/settings.json"), Not(HasSubstr("sesame")));
    EXPECT_EQ(fs::status(m_root + "data/settings.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::string sealed = settings.text("token");
    // Picks a digit that surely differs from the present one.
    sealed.back() = sealed.back() == '0' ? '1' : '0';
    settings.setText("altered", sealed);
    EXPECT_EQ(settings.secret("altered"), "");
    EXPECT_EQ(settings.secret("absent"), "");
    // The same object has just opened the token with the old key, so the key must be read anew for
    // each secret.
    m_folder.Write("data/settings.key", std::string(32, 'k'));
    EXPECT_EQ(settings.secret("token"), "");
}

TEST(JavaCall, ItsArgumentsMakeItsSignature) {
    EXPECT_EQ((engine::JavaCall{"C", "m"}).signature(), "()V");
    EXPECT_EQ((engine::JavaCall{"C", "m", {"text", 1, 2.5}}).signature(), "(Ljava/lang/String;ID)V");
    EXPECT_FALSE(engine::callJava({"C", "m"}));
}

}  // namespace
