/*
 * Tests the account rules and the settling of battles directly on an Accounts store, without a web
 * server. A test starts with a new store and one player, Ann, whose state is set through Update or
 * by granting a reward string. It then settles battles or friendships and checks the reply, a
 * fresh copy of the account, or both. Days and opening hours pass by advancing a stepped clock.
 */
#include "server/accounts/Accounts.h"

#include <gmock/gmock.h>

#include "server/accounts/Battles.h"
#include "server/accounts/Calendar.h"
#include "server/accounts/Descriptions.h"
#include "server/accounts/Friendships.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace server {
namespace {

using std::chrono::days;
using testing::ElementsAre;
using testing::FieldsAre;

class AccountStore : public testing::Test {
protected:
    AccountId Create(const std::string& name) {
        const AccountId id = m_accounts.Identify(0, name);
        m_accounts.CreatePlayer(id, name);
        return id;
    }

    // Gives a copy: changing it leaves the store alone, and one taken before a battle does not
    // show the result.
    Account Ann() const { return m_accounts.Find(m_ann).value(); }
    // Takes entries of type, id and amount separated by semicolons, and grants them inside Update
    // so that the store keeps them.
    void Give(const char* rewards) {
        m_accounts.Update(m_ann, [&](Account& account) { m_rules.Grant(account, ParseRewards(rewards)); });
    }
    Json::Value Fight(GameMode mode, int place, TankChoice choice = {101, 11}) {
        const RankedResult result{.account = m_ann, .choice = choice, .place = place, .kills = 4};
        return ParseJson(SettleRanked(m_accounts, mode, {result}))["value"][0];
    }

    // The order of these members matters: the rules are a reference obtained from the accounts,
    // and creating Ann needs the accounts to exist.
    test::SteppedClock m_clock;
    Accounts m_accounts{{.resources = test::BuildDir() / "res", .seed = 1}};
    const Rules& m_rules = m_accounts.GetRules();
    const AccountId m_ann = Create("Ann");
};

TEST_F(AccountStore, AWinPaysLevelsUpAndUsesTrials) {
    Give("6,201,1;7,22,2");
    const Json::Value row = Fight(GameMode::Chaos, 1, {201, 22});
    EXPECT_EQ(row["account_level"], "2");
    EXPECT_EQ(row["account_exp"], "60");
    EXPECT_EQ(row["gold"], "300");
    EXPECT_TRUE(Ann().chips.contains(std::stoi(row["chip_id"].asString())));
    EXPECT_TRUE(Ann().slots.contains(301));
    // The single trial of tank 201 is spent, so it can no longer be driven, while skin 22 goes
    // from two trials to one.
    EXPECT_FALSE(CanDrive(Ann(), 201, GameMode::Chaos));
    EXPECT_EQ(Ann().skins.at(22), 1);
    EXPECT_EQ(Ann().lastTank, 101);
    EXPECT_EQ(Ann().today.deeds.at(Deed::ChaosKill), 4);
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Team, 0), Admission::Granted);
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Boss, 0), Admission::LevelTooLow);
}

TEST_F(AccountStore, PlacesMoveTheStanding) {
    // Fifth place with three stars at rank 1 gives {2, 0}. Rank 1 without stars cannot fall, but
    // {3, 0} falls to {2, 3}, and at rank 6 the stars go on counting.
    const struct {
        Standing before;
        GameMode mode;
        int place;
        Standing after;
    } cases[] = {{{1, 3}, GameMode::Chaos, 5, {2, 0}},        {{1, 0}, GameMode::Chaos, 10, {1, 0}},
                 {{3, 0}, GameMode::Chaos, 9, {2, 3}},        {{3, 2}, GameMode::Team, kTeamDrew, {3, 2}},
                 {{3, 2}, GameMode::Team, kTeamLost, {3, 1}}, {{6, 998}, GameMode::Team, kTeamWon, {6, 999}}};
    for (const auto& [before, mode, place, after] : cases) {
        m_accounts.Update(m_ann, [standing = before](Account& account) { account.standing = standing; });
        Fight(mode, place);
        EXPECT_THAT(Ann().standing, FieldsAre(after.rank, after.stars)) << "place " << place;
    }
}

TEST_F(AccountStore, TwentyBattlesADayAreRewarded) {
    for (int battle = 1; battle < 20; ++battle) Fight(GameMode::Team, kTeamLost);
    // The remaining count is the one before this battle: nineteen are behind, so the twentieth
    // still reads 1 and the next pays nothing. Both modes draw on the same count.
    EXPECT_EQ(Fight(GameMode::Chaos, 8)["remain_battle_times"], "1");
    EXPECT_EQ(Fight(GameMode::Chaos, 1)["gold"], "0");
    m_clock.Advance(days(1));
    EXPECT_EQ(Fight(GameMode::Chaos, 8)["gold"], "150");
}

TEST_F(AccountStore, BossTiersGoByWhatItLost) {
    m_accounts.Update(m_ann, [this](Account& account) { m_rules.AddExp(account, 1000); });
    // With 80 percent left the battle pays nothing and with 79 it pays 100, so a loss of 20
    // percent is not yet enough. The five battles also use up the day's allowance.
    for (const auto& [percentLeft, gold] : {std::pair(80, 0), {79, 100}, {40, 200}, {1, 400}, {0, 600}}) {
        EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Boss, 0), Admission::Granted);
        const int before = Ann().gold;
        SettleBoss(m_accounts, 4, percentLeft, {{m_ann, {101, 11}}});
        EXPECT_EQ(Ann().gold - before, gold) << percentLeft;
    }
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Boss, 0), Admission::NoBattlesLeft);
}

TEST_F(AccountStore, OpeningHoursMayRunPastMidnight) {
    const Record mode{.attributes = {{"is_open", "1"}, {"open_time", "22:00:00"}, {"close_time", "01:59:59"}}};
    // Moves the clock to midnight exactly: at 15:00:00 it adds 32400 seconds. Two full hours
    // remain because the closing second itself is still open, and from 02:00 it is 20 hours to
    // 22:00.
    m_clock.Advance(std::chrono::seconds(kSecondsPerDay - Moment::Now().secondOfDay));
    EXPECT_THAT(HoursOf(mode), FieldsAre(true, 2 * 3600));
    m_clock.Advance(std::chrono::hours(2));
    EXPECT_THAT(HoursOf(mode), FieldsAre(false, 20 * 3600));
}

TEST_F(AccountStore, EachStoryStarPaysOnce) {
    const auto rewardsFor = [this](int stars) {
        return ParseJson(SettleStory(m_accounts, m_ann, 101, stars))["value"]["reward"];
    };
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Story, 102), Admission::LevelNotReached);
    // Two stars pay two rewards, and a third star later pays just its own. A worse result
    // afterwards still pays something but leaves the best at 3.
    EXPECT_EQ(rewardsFor(2)[1]["param_res"], "10201");
    EXPECT_EQ(rewardsFor(3)[0]["type"], "2");
    EXPECT_EQ(rewardsFor(1)[0]["amount"], "100");
    EXPECT_EQ(Ann().storyStars.at(101), 3);
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Story, 102), Admission::Granted);
}

TEST_F(AccountStore, TheExpeditionBeginsAnewEachDay) {
    m_accounts.Update(m_ann, [this](Account& account) { m_rules.AddExp(account, 1000); });
    Give("4,201,1");
    // The last list, {101}, bars that tank from the expedition for the rest of the day but not
    // from Chaos.
    SettleExpedition(m_accounts, 1, true, {{m_ann, {{101, 11}, {201, 21}}, {101}}});
    EXPECT_EQ(ParseJson(SettleExpedition(m_accounts, 2, false, {{m_ann}}))["value"]["player"][0]["reward"].size(), 0u);
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Expedition, 2), Admission::Granted);
    EXPECT_FALSE(CanDrive(Ann(), 101, GameMode::Expedition));
    EXPECT_TRUE(CanDrive(Ann(), 101, GameMode::Chaos));
    m_clock.Advance(days(1));
    EXPECT_EQ(Admit(m_rules, Ann(), GameMode::Expedition, 2), Admission::LevelNotReached);
    EXPECT_TRUE(CanDrive(Ann(), 101, GameMode::Expedition));
}

TEST_F(AccountStore, SurplusTrialsBecomeGold) {
    Account account = Ann();
    // Tank 101 is owned for good, so its two trials turn into 40 gold. Tank 201 holds at most ten
    // trials: 8 fit, then 2 of the 5, and the surplus 3 give 60.
    const std::vector<Granted> granted = m_rules.Grant(account, ParseRewards("6,101,2;6,201,8;6,201,5"));
    EXPECT_THAT(granted, ElementsAre(FieldsAre(testing::_, 0, -1, 40), FieldsAre(testing::_, 0, 0, 0),
                                     FieldsAre(testing::_, 0, 3, 60)));
    EXPECT_EQ(account.tanks, (Holdings{{101, kForGood}, {201, 10}}));
    EXPECT_EQ(account.gold, Ann().gold + 100);
}

TEST_F(AccountStore, ALoadoutHasTheSkinHeldAndThePlan) {
    Give("5,12,1;5,22,1");
    Account account = Ann();
    account.plans[2] = {{201, 10201}, {402, 20403}};
    EXPECT_THAT(LoadoutOf(m_rules, account, {101, 12}, 2).bonuses,
                ElementsAre(FieldsAre(Bonus::kHitPoints, 40, false, 1), FieldsAre(Bonus::kAttack, 2, false, 1),
                            FieldsAre(Bonus::kHitPoints, 0.1f, true, 3)));
    // None of these is a held skin of tank 101, so the loadout falls back to 11.
    for (const int skin : {13, 22, 999}) EXPECT_EQ(LoadoutOf(m_rules, account, {101, skin}, 9).skin, 11);
}

TEST_F(AccountStore, FriendshipNeedsARequestAndAnAnswer) {
    const AccountId bob = Create("Bob");
    EXPECT_EQ(AskFriendship(m_accounts, m_ann, m_ann), Befriending::NoSuchPlayer);
    EXPECT_EQ(AskFriendship(m_accounts, m_ann, m_accounts.Bots()[0]), Befriending::Befriended);
    EXPECT_EQ(AskFriendship(m_accounts, m_ann, bob), Befriending::Asked);
    EXPECT_EQ(AnswerFriendship(m_accounts, m_ann, bob, true), Befriending::NotAsked);
    EXPECT_EQ(AnswerFriendship(m_accounts, bob, m_ann, false), Befriending::Declined);
    // Declining uses up the request, so Bob can accept only after Ann has asked again.
    EXPECT_EQ(AnswerFriendship(m_accounts, bob, m_ann, true), Befriending::NotAsked);
    AskFriendship(m_accounts, m_ann, bob);
    EXPECT_EQ(AnswerFriendship(m_accounts, bob, m_ann, true), Befriending::Befriended);
    EXPECT_EQ(AskFriendship(m_accounts, bob, m_ann), Befriending::AlreadyFriends);
    EXPECT_TRUE(EndFriendship(m_accounts, bob, m_ann));
    EXPECT_THAT(Ann().friends, ElementsAre(m_accounts.Bots()[0]));
}

}  // namespace
}  // namespace server
