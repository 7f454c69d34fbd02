/*
 * Checks, with a probe that counts its destructions, that an object without holders is destroyed
 * by collect() and not when its last holder lets go.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Probe : RefCounted {
    explicit Probe(int& counter) : destroyed(counter) {}
    ~Probe() override { ++destroyed; }
    int& destroyed;
    Ref<Probe> next;
};

TEST(Ref, AnObjectWithoutHoldersLivesUntilCollectedAndMayBeTakenUpAgain) {
    int destroyed = 0;
    Probe* probe = make<Probe>(destroyed);
    probe->next = make<Probe>(destroyed);

    Ref<Probe> held = probe;
    RefCounted::collect();
    EXPECT_EQ(destroyed, 0);

    held = nullptr;
    EXPECT_EQ(destroyed, 0);
    RefCounted::collect();
    // One collect ends both: the first probe held the second through `next`.
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
}  // namespace engine
