/*
 * Sends the server's item messages and follows an item from the prop table to its node on the map
 * and back out again. Items arrive as a list or one by one, leave when someone picks them up, and
 * are cleared with the battle. Nodes are held by reference in the tests, so that they can still be
 * asked for their parent after the game has let go of them.
 */
#include "tests/Classes/support/BattleShow.h"
#include "tests/Classes/support/BattleTest.h"

namespace test {
namespace {

using engine::Vec2;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kRepairKit = 1;

class PropTest : public BattleTest {
protected:
    static void Describe(oPropInfo* info, long long id, int configId, Vec2 position) {
        info->set_id(id);
        info->set_config_id(configId);
        Put(info->mutable_pos(), position);
    }

    void Place(long long id, int configId, Vec2 position) {
        oSERVER_CREATE_PROP_PUSH push;
        Describe(push.mutable_prop_info(), id, configId, position);
        m_server.Send(SERVER_CREATE_PROP_PUSH, push);
    }

    void Pick(long long id) {
        oSERVER_PICK_PROP_PUSH push;
        push.set_prop_id(id);
        push.set_player_id(kHostId);
        m_server.Send(SERVER_PICK_PROP_PUSH, push);
    }

    static std::vector<long long> Listed() {
        // The keys of the battle's prop table are the item ids.
        return game::BattleTable(dc::battle::kPropTable)->CopyColumn(dc::kKeyColumn);
    }
};

TEST_F(PropTest, ItemsLieOnTheMapUntilTheyAreTaken) {
    Start();
    oSERVER_PROP_LIST_PUSH list;
    Describe(list.add_prop_list(), 11, kRepairKit, {1600, 1000});
    Describe(list.add_prop_list(), 12, kRepairKit, {2000.5f, 1000});
    Describe(list.add_prop_list(), 13, 77, {});
    m_server.Send(SERVER_PROP_LIST_PUSH, list);
    EXPECT_THAT(Listed(), ElementsAre(11, 12, 13));
    const engine::Ref<engine::Node> view = g_dccenter->FindObject(11)->GetViewNode();
    EXPECT_TRUE(view->isRunning());
    EXPECT_EQ(view->position(), Vec2(1600, 1000));

    Watch({EVENT_PICKUP_PROP});
    // 11 is taken twice and the last id belongs to the host: neither may do harm, and the host
    // must not be removed as if it were an item. The event is still raised for each of the five
    // messages.
    for (const long long id : {11LL, 12LL, 13LL, 11LL, kHostId}) Pick(id);
    EXPECT_THAT(TakeEvents(), SizeIs(5));
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(view->parent());
    EXPECT_TRUE(game::Host());
    // Only item 11 is heard, 600 units from the host at (1000, 1000); item 12 is 1000.5 units away
    // and stays silent.
    EXPECT_THAT(VolumesOf("pickup.mp3"), ElementsAre(FloatNear(0.4f, 0.001f)));
    // The half unit shows that the effect's position is not rounded.
    EXPECT_THAT(EffectsOnMap(), Contains(Vec2(2000.5f, 1000)));
    Run(1000);
    EXPECT_THAT(EffectsOnMap(), IsEmpty());
}

TEST_F(PropTest, NoItemExistsBeforeOrAfterABattle) {
    // The session is open, so the message arrives, but there is no battle to put the item in: one
    // check fails and no object is made.
    m_server.Open(eSession_Battle);
    Place(11, kRepairKit, {});
    EXPECT_THAT(m_checks.Take(), SizeIs(1));
    EXPECT_FALSE(g_dccenter->FindObject(11));

    Start();
    for (const long long id : {11, 12}) Place(id, kRepairKit, {1200, 1200});
    const engine::Ref<engine::Node> view = g_dccenter->FindObject(12)->GetViewNode();
    m_server.Send(SERVER_GAME_END_PUSH, oSERVER_GAME_END_PUSH());
    // Items that nobody picked up go with the battle, nodes included.
    EXPECT_FALSE(g_dccenter->FindObject(11) || g_dccenter->FindObject(12) || view->parent());
}

}  // namespace
}  // namespace test
