/*
 * Checks the picture cache that game::LDB keeps in an SQLite file in the test's writable folder:
 * what it stores outlives the object, and failures come back as false.
 */
#include "Module/LDB/LDB.h"

#include <sqlite3.h>

#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using LDBTest = test::CoreTest;

TEST_F(LDBTest, KeepsTheFirstPictureOfAUrlAcrossStarts) {
    // The quotes and the statement in this key would break the table if the key were pasted into
    // the SQL text.
    const char* url = "http://a/\"';drop table pngdata;--";
    DataCache picture;
    {
        game::LDB cache;
        ASSERT_TRUE(cache.Initialize(g_core));
        EXPECT_FALSE(cache.GetPngDataCache(url, picture));
        // The zero byte in the middle shows that the given length counts, not the end of a C
        // string.
        EXPECT_TRUE(cache.CachePngData(url, "a\0c", 3));
        EXPECT_TRUE(cache.CachePngData(url, "other", 5));
        EXPECT_TRUE(cache.CachePngData("empty", "", 0));
    }
    game::LDB cache;
    ASSERT_TRUE(cache.Initialize(g_core));
    EXPECT_TRUE(cache.GetPngDataCache(url, picture));
    // An empty picture takes up a row, hence the count of 2 below, but reads as not found and
    // leaves the buffer untouched.
    EXPECT_FALSE(cache.GetPngDataCache("empty", picture));
    EXPECT_THAT(picture, ElementsAre('a', 0, 'c'));

    EXPECT_EQ(cache.GetTableRowCount("pngdata"), 2);
    EXPECT_EQ(cache.GetTableRowCount("pngdata where 1"), 0);
    EXPECT_FALSE(cache.IsTableExit("x' or '1'='1"));
}

TEST_F(LDBTest, ReportsAPictureThatCouldNotBeStored) {
    game::LDB cache;
    ASSERT_TRUE(cache.Initialize(g_core));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((m_writable.Path() / "tankdb").c_str(), &other), SQLITE_OK);
    // The exclusive transaction of a second connection locks out writers. Closing that connection
    // rolls it back and frees the file.
    sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr);
    EXPECT_FALSE(cache.CachePngData("url", "abc", 3));
    sqlite3_close(other);
    EXPECT_TRUE(cache.CachePngData("url", "abc", 3));
}

TEST_F(LDBTest, AFileThatIsNoDatabaseStopsTheLaunch) {
    m_writable.Write("tankdb", std::string(4096, 'x'));
    EXPECT_FALSE(game::LDB().Initialize(g_core));
    EXPECT_THAT(test::ReadFile(m_writable.Path() / "important.log"), testing::HasSubstr("sqlite create table error"));
}

}  // namespace
