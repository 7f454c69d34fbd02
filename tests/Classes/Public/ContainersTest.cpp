/*
 * Exercises the small containers and locks at their limits: text that is too long, a chunk that
 * runs empty, a full ring and a buffer without room. The ring and the locks are each driven by two
 * threads, so a lost element or increment shows in the totals. Misuse of the pool is caught
 * through FailedChecks, which collects the messages for comparison.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Public/CAutoLock.h"
#include "Public/CBuffer.h"
#include "Public/TPool.h"
#include "Public/TQueue.h"
#include "Public/TString.h"
#include "tests/Classes/support/FailedChecks.h"

namespace {

TEST(TString, CutsWhatDoesNotFitAndHashesSignedBytes) {
    tlib::TString<6> text = "abcdefgh";
    EXPECT_STREQ(text << "x", "abcdef");
    text = "a";
    // The letter a is 97, and 97 * 33 = 3201. The byte 0xff below counts as -1 and gives -33,
    // wrapped to unsigned.
    EXPECT_EQ(static_cast<unsigned>(text), 3201u);
    EXPECT_STREQ(text << "/" << -12345, "a/-123");
    text = "\xff";
    EXPECT_EQ(static_cast<unsigned>(text), 0u - 33);
}

TEST(TPool, FreesAnEmptyChunkButNeverTheLast) {
    tlib::TPool<std::string, 1, 4> pool;
    std::vector<std::string*> texts;
    texts.reserve(5);
    // A chunk holds four, so the fifth text opens a second one.
    for (int i = 0; i < 5; ++i) texts.push_back(pool.Create(100, 'x'));
    EXPECT_EQ(pool.ChunkCount(), 2);
    pool.Recover(texts.back());
    texts.pop_back();
    EXPECT_EQ(pool.ChunkCount(), 1);
    for (std::string* text : texts) pool.Recover(text);
    EXPECT_EQ(pool.ChunkCount(), 1);

    test::FailedChecks checks;
    pool.Recover(texts[0]);
    EXPECT_THAT(checks.Take(), testing::ElementsAre("recover invalid chunk"));
    // The slot given back last is handed out first. The refused second return of texts[0] has not
    // entered the free list.
    EXPECT_EQ(pool.create(), texts.back());
}

TEST(TQueue, HandsEveryElementOverInOrderThroughAFullRing) {
    constexpr int kCount = 2000;
    tlib::TQueue<std::string, 32> ring;
    std::jthread producer([&ring] {
        for (int i = 0; i < kCount; ++i) ring.Push(std::to_string(i));
    });
    std::string element;
    for (int i = 0; i < kCount; ++i) {
        while (!ring.Pop(element)) std::this_thread::yield();
        EXPECT_EQ(element, std::to_string(i));
    }
    EXPECT_FALSE(ring.Pop(element));
    EXPECT_EQ(ring.Pushed(), kCount);
    EXPECT_EQ(ring.Taken(), kCount);
}

TEST(CAutoLock, KeepsThreadsApartWithEitherLock) {
    tlib::SpinLock spin;
    tlib::MutexLock mutex;
    for (ILock* lock : std::initializer_list<ILock*>{&spin, &mutex}) {
        int total = 0;
        const auto count = [&] {
            for (int i = 0; i < 10'000; ++i) {
                const tlib::CAutoLock held(lock);
                ++total;
            }
        };
        std::thread other(count);
        count();
        other.join();
        EXPECT_EQ(total, 20'000);
    }
}

TEST(CBuffer, CompactsToMakeRoomAndRefusesWhatDoesNotFit) {
    tlib::CBuffer buffer(16);
    EXPECT_TRUE(buffer.Out(0));
    EXPECT_FALSE(buffer.Out(1));
    EXPECT_TRUE(buffer.In("0123456789", 10));
    EXPECT_TRUE(buffer.Out(8));
    // Two bytes are left, and 2 + 12 = 14 fits into 16 only once they are moved to the front.
    // Three more would make 17 and are refused whole.
    EXPECT_TRUE(buffer.In("abcdefghijkl", 12));
    EXPECT_FALSE(buffer.In("xyz", 3));
    EXPECT_EQ(std::string(buffer.GetData(), buffer.GetLength()), "89abcdefghijkl");
}

}  // namespace
