/*
 * Pushes score changes and checks the resulting order of ids, the host's place and the events
 * raised. The rank holds players only, highest score first, and equal scores keep the order they
 * had before the change.
 */
#include "Module/Interface/IRank.h"
#include "tests/Classes/support/BattleTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RankTest : public test::BattleTest {
protected:
    void PushScore(long long id, int score) {
        oSERVER_ATTR_CHANGE_PUSH push = Unchanged(id);
        push.set_score(score);
        m_server.Send(SERVER_ATTR_CHANGE_PUSH, push);
    }
};

TEST_F(RankTest, FollowsTheScoresOfThePlayersAndKeepsTiesInOrder) {
    Start({{.id = 2, .score = 10},
           kHostSetup,
           {.id = 3},
           {.id = 4, .score = 5},
           {.id = 5, .tankId = 902, .type = ePlayerType::monster, .score = 99}});
    EXPECT_THAT(g_rank->GetRank(), ElementsAre(2, 4, kHostId, 3));
    Watch({EVENT_CHAOSWAR_HOST_BECOME_FIRST, EVENT_RANK_VIEW_REFRESH});

    PushScore(kHostId, 10);
    // The host draws level with tank 2 at 10 but stays behind it, so it has not become first.
    EXPECT_EQ(g_rank->GetHostRank(), 2);
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_RANK_VIEW_REFRESH));

    PushScore(2, 0);
    // 2 drops to 0 like 3, yet stays ahead because it was ahead before.
    EXPECT_THAT(g_rank->GetRank(), ElementsAre(kHostId, 4, 2, 3));
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_CHAOSWAR_HOST_BECOME_FIRST, EVENT_RANK_VIEW_REFRESH));

    PushScore(3, 11);
    EXPECT_THAT(g_rank->GetRank(), ElementsAre(3, kHostId, 4, 2));
    EXPECT_THAT(TakeEvents(), ElementsAre(EVENT_RANK_VIEW_REFRESH));

    m_server.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
    PushScore(kHostId, 50);
    EXPECT_THAT(g_rank->GetRank(), IsEmpty());
    // Places count from 1, so 0 means that the host has none.
    EXPECT_EQ(g_rank->GetHostRank(), 0);
}

TEST_F(RankTest, OtherModesHaveNone) {
    Start(Info({kHostSetup, {.id = 2}}, eMatchType::team));
    EXPECT_THAT(g_rank->GetRank(), IsEmpty());
}

}  // namespace
