/*
 * Checks the general helpers against fixed results: guarded memory calls, file listing, random
 * numbers, digests, Base64, the block allocator and the path search. Files live in a temporary
 * folder and the clock is a stepped one, so the results do not depend on the machine. The path
 * search draws its memory from a block allocator, whose byte count shows at the end that nothing
 * was kept.
 */
#include "Public/Tools.h"

#include <gmock/gmock.h>

#include "Public/Base64.h"
#include "Public/BlockAllocator.h"
#include "Public/Md5.h"
#include "Public/Random.h"
#include "Public/TAStar.h"
#include "tests/Classes/support/FailedChecks.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace {

using testing::ElementsAre;
using Cell = tlib::TAStar::Vec2;

TEST(Tools, BadInputIsAFailedCheckAndNeverAnOverrun) {
    test::FailedChecks checks;
    char bytes[] = "....";
    // Only the two bytes that fit are copied, giving "ab..". The fill below is cut to one byte and
    // makes it "-b..".
    tools::SafeMemcpy(bytes, 2, "abc", 3);
    tools::SafeMemset(bytes, 1, '-', 4);
    EXPECT_STREQ(bytes, "-b..");
    EXPECT_EQ(tools::StringAsInt(nullptr), 0);
    EXPECT_EQ(tools::StringAsInt64("9000000000 coins"), 9'000'000'000);
    EXPECT_THAT(checks.Take(), ElementsAre("over flow target len 3, max len 2", "over flow", "null point"));
}

TEST(Tools, ListsFilesByExtensionBelowAFolder) {
    const test::TempDir folder;
    for (const char* name : {"a.xml", "deep/b.c.xml", "c.XML", ".hidden/d.xml", ".xml"}) folder.Write(name, "");
    std::vector<std::string> paths, names;
    int count = 0;
    EXPECT_TRUE(tools::ListFileInDircetory(folder.Path().c_str(), ".xml", &paths, &names, &count));
    // The extension is compared with its case, and names that begin with a dot are left out,
    // folders included.
    EXPECT_THAT(names, testing::UnorderedElementsAre("a", "b.c"));
    EXPECT_THAT(paths, testing::Contains(folder.Path() / "deep/b.c.xml"));
    EXPECT_FALSE(tools::ListFileInDircetory((folder.Path() / "none").c_str(), ".xml", &paths, &names, &count));
    EXPECT_EQ(count, 2);
}

TEST(Random, IsSeededByTheClockAndKeepsFifteenBits) {
    const test::SteppedClock clock(std::chrono::milliseconds(1));
    tools::Random random;
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(32768), 41);
    EXPECT_EQ(random.Below(100), 72);
}

TEST(Md5, GivesTheKnownDigests) {
    EXPECT_EQ(tlib::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(tlib::md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    EXPECT_EQ(tlib::md5sum6("abc"), "k1isYo");

    const test::TempDir folder;
    EXPECT_EQ(tlib::md5file(folder.Write("a", std::string(1'000'000, 'a')).c_str()),
              "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(tlib::md5file((folder.Path() / "none").c_str()), "");
}

TEST(Base64, PadsAndStopsAtTheFirstForeignCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(tlib::base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), text);
        EXPECT_EQ(tlib::base64_decode(text), bytes);
    }
    // The line break ends the decoding. The six characters before it give "foob" even without
    // padding, and the rest is not read.
    EXPECT_EQ(tlib::base64_decode("Zm9vYg\nZm9v"), "foob");
}

TEST(BlockAllocator, ServesSizeClassesFromPagesAndTakesAllBack) {
    tlib::BlockAllocator allocator;
    EXPECT_EQ(allocator.allocate(0), nullptr);
    auto* first = static_cast<char*>(allocator.allocate(17));
    // 17 bytes take a block of 32, so the next block starts 32 further on. 20 falls into the same
    // class and gets the freed block again.
    EXPECT_EQ(allocator.allocate(32), first + 32);
    allocator.Free(first, 17);
    EXPECT_EQ(allocator.allocate(20), first);
    EXPECT_NE(allocator.allocate(641), nullptr);
    allocator.clear();
    // After clear only the 641 bytes are still counted, which were too large for a size class.
    // They go with clearfree.
    EXPECT_EQ(allocator.BytesInUse(), 641);
    allocator.clearfree();
    EXPECT_EQ(allocator.BytesInUse(), 0);
}

TEST(TAStar, FindsCheapPathsWithoutCuttingCorners) {
    tlib::BlockAllocator allocator;
    const auto find = [&allocator](std::string_view grid, Cell end, bool corner = true) {
        // The grid is one string, row after row and three cells wide. Cell (2, 1) is character 2 +
        // 3 * 1 = 5.
        const auto isOpen = [grid](Cell cell) { return grid[cell.x + 3 * cell.y] == '.'; };
        return tlib::TAStar(&allocator).find({corner, 3, 3, {0, 0}, end, isOpen});
    };
    EXPECT_THAT(find(".........", {2, 2}), ElementsAre(Cell{1, 1}, Cell{2, 2}));
    EXPECT_EQ(find(".........", {2, 2}, false).size(), 4u);
    // The blocked centre rules out the diagonals beside it, so four straight steps remain. The
    // path holds the end but not the start.
    EXPECT_EQ(find("....#....", {2, 2}).size(), 4u);
    EXPECT_EQ(find(".#..#....", {2, 0}).size(), 6u);
    EXPECT_TRUE(find(".#.#.....", {2, 2}).empty());
    EXPECT_TRUE(find(".........", {0, 0}).empty());
    // Column 3 is outside, yet its index 3 would hit the open cell (0, 1). The bounds therefore
    // have to be tested apart from isOpen.
    EXPECT_TRUE(find(".........", {3, 0}).empty());
    EXPECT_EQ(allocator.BytesInUse(), 0);
}

}  // namespace
