/*
 * Checks that a handler made by HANDLER calls the object it was made on, carries the spelled name
 * of its function, and has a key that is equal for one function and different for two.
 */
#include "API/Handler.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    void Add(int amount) { total += amount; }
    void AddToo(int amount) { total += amount; }
    auto First() { return HANDLER(Counter::Add); }
    auto Second() { return HANDLER(Counter::AddToo); }
    int total = 0;
};

TEST(Handler, CallsItsObjectAndIsKnownByItsFunction) {
    Counter counter;
    counter.First()(3);
    EXPECT_EQ(counter.total, 3);
    EXPECT_STREQ(counter.First().name, "Counter::Add");
    EXPECT_EQ(counter.First().key, counter.First().key);
    EXPECT_NE(counter.First().key, counter.Second().key);
}

}  // namespace
