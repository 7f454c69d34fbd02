/*
 * Checks the account records as plain data, with no game core running: trial and owned tanks and
 * skins, chips, slots and career figures. Each test builds a record, changes it through its own
 * methods and reads the public containers back.
 */
#include "Module/Interface/AccountRecords.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

TEST(AccountRecords, TrialsRunOutButWhatIsOwnedStays) {
    AccountTanks held;
    held.AddTank(4, 0);
    held.AddTank(5, 3);
    // Owning a tank for good replaces its 3 trials, and the 2 trials added afterwards do not turn
    // it back into a trial.
    held.AddTank(5, kOwnedForGood);
    held.AddTank(5, 2);
    held.AddTank(6, 2);
    held.AddSkin(60, 1);
    EXPECT_TRUE(held.HasTank(5) && !held.HasTankTry(5));
    EXPECT_TRUE(held.HasTankTry(6) && !held.HasTank(6));
    EXPECT_TRUE(held.HasSkinTry(60));

    // Using a trial leaves tank 5 alone, takes tank 6 from 2 to 1 and removes skin 60, whose only
    // trial it was. The next use removes tank 6 as well.
    held.UpdateTankFreeTimes(5);
    held.UpdateTankFreeTimes(6);
    held.UpdateSkinFreeTimes(60);
    EXPECT_THAT(held.tanks, ElementsAre(Key(5), Key(6)));
    EXPECT_TRUE(held.skins.empty());
    held.UpdateTankFreeTimes(6);
    EXPECT_THAT(held.tanks, ElementsAre(Key(5)));
}

TEST(AccountRecords, CombiningChipsNeedsEnoughOfThem) {
    ChipPack pack;
    pack.AddChip(7, 3);
    // A refused combination must spend nothing: 3 chips do not cover 4, and chip 6 is not held.
    // The third call uses up all 3, and the entry for chip 7 disappears instead of staying at
    // zero.
    EXPECT_FALSE(pack.SynthesisChip(7, 4, 8, 1));
    EXPECT_FALSE(pack.SynthesisChip(6, 1, 8, 1));
    EXPECT_TRUE(pack.SynthesisChip(7, 3, 8, 1));
    EXPECT_THAT(pack.chips, ElementsAre(Pair(8, 1)));
}

TEST(AccountRecords, OnlyAnUnlockableSlotUnlocks) {
    UnlockedSlotInfo slots{.unlocked = {101}, .unlockable = {102, 201}};
    // The second argument is the slot that becomes unlockable next. Slot 103 is not unlockable
    // yet, so the call is ignored and 104 is not added either.
    slots.UnlockSlot(103, 104);
    slots.UnlockSlot(201, UnlockedSlotInfo::kNoSlot);
    slots.UnlockSlot(102, 103);
    EXPECT_THAT(slots.unlocked, ElementsAre(101, 201, 102));
    EXPECT_THAT(slots.unlockable, ElementsAre(103));
    // Slots are counted by their hundreds: 101 and 102 for 1, 201 for 2.
    EXPECT_THAT((std::array{slots.CountUnlocked(1), slots.CountUnlocked(2), slots.CountUnlocked(3)}),
                ElementsAre(2, 1, 0));
}

TEST(AccountRecords, ANewSeasonBestNeverLowersTheAllTimeBest) {
    AccountDetail detail{.season_max = 10, .his_kill_numbers = 100, .his_max = 50};
    detail.UpdateDetail(2, 3, 4, true, 20, 7, 1);
    EXPECT_EQ(detail.season_max, 20);
    EXPECT_EQ(detail.his_max, 50);

    // The best of 60 beats 50 and replaces it, which 20 did not. Kills add up over both calls: 4 +
    // 1 = 5, and 100 + 5 = 105 all told.
    detail.UpdateDetail(2, 4, 1, false, 60, 7, 1);
    EXPECT_EQ(detail.his_max, 60);
    EXPECT_EQ(detail.kill_numbers, 5);
    EXPECT_EQ(detail.his_kill_numbers, 105);
    EXPECT_EQ(detail.first_times, 1);
    EXPECT_THAT(detail.tank_use_times, ElementsAre(Pair(7, 2)));
}

}  // namespace
