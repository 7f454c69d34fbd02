/*
 * Runs the account data module against a fake web service and a fake gate server. Pushing
 * EVENT_LOGIN_SUCCESS makes the module post its requests; the replies fill the records, and the
 * "main" scene is built when the needed ones are in. m_lobbiesBuilt counts those scenes, which is
 * how tests know that a login is complete. Answers and failures therefore have to be set on m_web
 * before the login that meets them, and the gate has to be open before friend states or
 * invitations pass through it.
 */
#include "Module/GameData/GameData.h"

#include "Module/Config/Config.h"
#include "Module/Connection/Connection.h"
#include "Module/SDK/TDSDK.h"
#include "Module/UI/Main/UIMain.h"
#include "Module/UI/Modes/UIExpedition.h"
#include "Proto/Game.pb.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using testing::SizeIs;

// These paths key the fake web service: Answer, Fail and Refuse set what a path returns, and Posts
// lists what was sent to it. The lobby waits for all of them except kFriends.
constexpr char kTanks[] = "/tank/picktank/getTankInfo";
constexpr char kChips[] = "/tank/chip/getChipInfo";
constexpr char kSlots[] = "/tank/chip/getslotinfo";
constexpr char kPlans[] = "/tank/chip/get_all_planinfo";
constexpr char kFriends[] = "/tank/friend/get_friend";
constexpr char kDetail[] = "/tank/account/get_account_info";
constexpr char kUnlockLevels[] = "/tank/res/get_gamematch";

/// The account data with the modules it stands on. No screen is launched, and the scenes are empty.
class GameDataTest : public test::CoreTest {
protected:
    // Copies one blank scene under the three names the tests enter and puts that folder in front
    // of the search path, so entering a scene loads no real layout. All modules are initialized
    // before the first is launched, and the analytics and the two screens are never launched here.
    void SetUp() override {
        const std::string blank = engine::files().read(g_core->GetCSBRoot() + "preload.csb").value();
        for (const char* scene : {"login", "main", "match"})
            m_scenes.Write(g_core->GetCSBRoot() + scene + ".csb", blank);
        g_core->GetAssetsPath();  // settles on the shipped resources before the scenes go in front of them
        engine::files().prependSearchPath(m_scenes.Path().string());

        CoreTest::SetUp();
        const std::initializer_list<IModule*> launched = {&m_config, &m_connection, &m_data};
        for (IModule* module : std::initializer_list<IModule*>{&m_analytics, &m_lobby, &m_expedition}) {
            module->Initialize(g_core);
        }
        for (IModule* module : launched) module->Initialize(g_core);
        for (IModule* module : launched) module->Launch(g_core);

        g_core->RegisterSceneEvent("main", tcore::eScene_Init, HANDLER(GameDataTest::OnLobbyBuilt));
        // The account id does not fit in 32 bits and the token holds an ampersand. A narrowed id
        // or a missing escape would both show in the posted form, which has to read
        // account=5000000000&token=a%26b.
        m_data.GetAccountInfo().account = 5000000000;
        m_data.GetAccountInfo().token = "a&b";
        m_web.emplace(*this);
        ASSERT_TRUE(EnterScene("login"));
    }

    void OnLobbyBuilt(tcore::ICore*, tcore::ISceneLayer*) { ++m_lobbiesBuilt; }

    // Waits for one more lobby and then runs on for a while, so that a second one built by a late
    // reply is noticed too. A failed ASSERT_TRUE leaves only this helper, not the test that called
    // it.
    void LogIn() {
        const int before = m_lobbiesBuilt;
        g_core->PushEvent(EVENT_LOGIN_SUCCESS);
        ASSERT_TRUE(RunUntil([&] { return m_lobbiesBuilt > before; }));
        Run(500);
        EXPECT_EQ(m_lobbiesBuilt, before + 1);
    }

    // Sends the invitation and gives the game time to receive it and to show its question, if it
    // means to. The gate must already be open.
    void Invite(long long inviter, const char* name, eMatchType type) {
        oSERVER_MATCH_REQUEST_FRIEND_PUSH push;
        push.set_request_id(inviter);
        push.set_request_name(name);
        push.set_type(type);
        m_gate.Send(SERVER_MATCH_REQUEST_FRIEND_PUSH, push);
        Run(500);
    }

    // Members are destroyed in reverse order, so the gate and the web service go before the
    // modules, and the scene folder goes last.
    test::TempDir m_scenes;
    game::Config m_config;
    game::Connection m_connection;
    game::TDSDK m_analytics;
    game::UIMain m_lobby;
    game::UIExpedition m_expedition;
    game::GameData m_data;
    std::optional<test::FakeWebApi> m_web;
    test::FakeGameServer m_gate{*this};
    int m_lobbiesBuilt = 0;
};

TEST_F(GameDataTest, ALoginFillsTheRecordsAndASwitchEmptiesThem) {
    // Numbers are expected as strings. Tank 201 gives its free_times as a bare 2, so the entry is
    // left out and only tank 101 is stored. The friend with target 7 is dropped in the same way,
    // as its other fields are missing.
    m_web->Answer(kTanks, R"({"tank": [{"tank_id": "101", "use_times": "4", "free_times": "-1"},
                                       {"tank_id": "201", "use_times": "0", "free_times": 2}],
                              "skin": [{"skin_id": "12", "free_times": "3"}]})");
    // Entries for the same chip add up: 2 + 5 = 7.
    m_web->Answer(kChips, R"([{"item_id": "3", "count": "2"}, {"item_id": "3", "count": "5"}])");
    m_web->Answer(kSlots, "[101, 201]");
    // Plan 2 names slot 101 twice, and the first chip, 3, is the one that stays.
    m_web->Answer(kPlans, R"({"1": [{"slot_id": "101", "chip_id": "3"}, {"slot_id": "201", "chip_id": "3"}],
                              "2": [{"slot_id": "101", "chip_id": "3"}, {"slot_id": "101", "chip_id": "9"}]})");
    m_web->Answer(kDetail, R"({"rank": {"rank_id": "2", "star": "3", "kill_numbers": "4", "first_times": "5",
        "season_max": "6", "total_game_nums": "7", "his_kill_numbers": "8", "his_first_times": "9", "his_max": "10",
        "his_total_game_nums": "11"}, "tank": [{"tank_id": "101", "use_times": "4"}],
        "head_board": [{"head_board": "2"}]})");
    m_web->Answer(kFriends, R"({"friend": [{"target": "6000000000", "name": "Ada", "level": "3", "rank_id": "1",
                                            "star": "0", "head_board": "1", "headimgurl": ""}, {"target": "7"}]})");
    m_web->Answer(kUnlockLevels, R"([{"match_type": "3", "open_level": "8"}])");
    LogIn();

    EXPECT_THAT(m_web->Posts(kTanks), ElementsAre("account=5000000000&token=a%26b"));
    EXPECT_THAT(m_data.GetAccountTanks().tanks, ElementsAre(Key(101)));
    EXPECT_TRUE(m_data.GetAccountTanks().HasSkinTry(12));
    EXPECT_EQ(m_data.GetChipPack().GetChipCount(3), 7);
    // Of the 7 chips, plan 1 has 2 in use, which leaves 5. The chip in plan 2 is not taken off.
    EXPECT_THAT(m_data.GetRestChips(), ElementsAre(Pair(3, 5)));
    EXPECT_EQ(m_data.GetPlanSlots().slots[2][101], 3);
    // A slot's state depends on the plan: 201 is unlocked and holds a chip in plan 1 but none in
    // plan 2. Slot 102 follows the unlocked 101 and can be opened next, while 103 has to wait for
    // 102.
    EXPECT_EQ(m_data.GetSlotState(1, 201), SlotState::Filled);
    EXPECT_EQ(m_data.GetSlotState(2, 201), SlotState::Unlocked);
    EXPECT_EQ(m_data.GetSlotState(2, 102), SlotState::Unlockable);
    EXPECT_EQ(m_data.GetSlotState(2, 103), SlotState::Locked);
    EXPECT_EQ(m_data.GetAccountDetail().his_max, 10);
    EXPECT_THAT(m_data.GetAccountInfo().head_boards, ElementsAre(2));
    EXPECT_THAT(m_data.GetAccountFriends().sorted, ElementsAre(Key(6000000000)));
    EXPECT_THAT(m_data.GetGameInfo(), ElementsAre(Pair(boss, 8)));

    g_core->PushEvent(EVENT_SWITCH_ACCOUNT);
    EXPECT_THAT(m_data.GetAccountFriends().friends, IsEmpty());
    m_web->Answer(kDetail, R"({"rank": null})");
    LogIn();
    // The same answers come again after the switch. A total of 14 chips or 2 unlocked slots would
    // mean that the old records were added to instead of emptied.
    EXPECT_EQ(m_data.GetChipPack().GetChipCount(3), 7);
    EXPECT_EQ(m_data.GetUnlockedSlotInfo().CountUnlocked(1), 1);
    // A null rank stores nothing, so 0 shows that the switch itself cleared the 10 of the previous
    // account.
    EXPECT_EQ(m_data.GetAccountDetail().his_max, 0);
    EXPECT_THAT(m_data.GetAccountInfo().head_boards, IsEmpty());
}

TEST_F(GameDataTest, RepliesForTheAccountBeforeASwitchAreNotTakenForTheNextOne) {
    m_web->Answer(kDetail, R"({"rank": null, "head_board": [{"head_board": "2"}]})");
    m_web->Answer(kFriends, R"({"friend": [{"target": "6000000000", "name": "Ada", "level": "3", "rank_id": "1",
                                            "star": "0", "head_board": "1", "headimgurl": ""}]})");
    // The tank request fails so that it would normally be sent again. After the switch it must not
    // be, which is why a single post is expected below.
    m_web->Fail(kTanks);
    // The requests of the first login are still on their way when the player switches.
    g_core->PushEvent(EVENT_LOGIN_SUCCESS);
    g_core->PushEvent(EVENT_SWITCH_ACCOUNT);
    // Leaves enough time for the old replies to arrive. They must neither fill the records nor
    // count towards a lobby.
    Run(1000);
    EXPECT_EQ(m_lobbiesBuilt, 0);
    EXPECT_THAT(m_data.GetAccountInfo().head_boards, IsEmpty());
    EXPECT_THAT(m_data.GetAccountFriends().friends, IsEmpty());
    EXPECT_THAT(m_web->Posts(kTanks), SizeIs(1));

    // A login after the switch is served as usual: only the replies that belong to the earlier one
    // are ignored.
    m_data.GetAccountInfo().account = 5000000001;
    m_web->Answer(kDetail, R"({"rank": null, "head_board": [{"head_board": "3"}]})");
    LogIn();
    EXPECT_THAT(m_data.GetAccountInfo().head_boards, ElementsAre(3));
}

TEST_F(GameDataTest, TheLobbyWaitsForWhicheverRequestKeepsFailing) {
    for (const char* late : {kTanks, kChips, kSlots, kPlans, kDetail, kUnlockLevels}) {
        SCOPED_TRACE(late);
        // The web service keeps its posts over all rounds of the loop, so each round counts from
        // what was there before. Two failures and the success make three new posts.
        const std::size_t posted = m_web->Posts(late).size();
        m_web->Fail(late, 2);
        const int before = m_lobbiesBuilt;
        g_core->PushEvent(EVENT_LOGIN_SUCCESS);
        ASSERT_TRUE(RunUntil([&] { return m_lobbiesBuilt > before; }));
        EXPECT_THAT(m_web->Posts(late), SizeIs(posted + 3));
        // The run goes on past the lobby to show that the repeated requests do not build a second
        // one.
        Run(500);
        EXPECT_EQ(m_lobbiesBuilt, before + 1);
    }
}

TEST_F(GameDataTest, TheFriendListIsNeitherRepeatedNorCounted) {
    m_web->Fail(kFriends);
    // Seven replies are more than the six paths that hold the lobby back in the test above, so if
    // they counted, a lobby would be built. A repeat of the failed request would make an eighth
    // post. The loading sign still has to go away after the failure.
    for (int i = 0; i < 7; ++i) g_core->PushEvent(EVENT_REQUEST_ALL_FRIEND);
    EXPECT_TRUE(g_core->GetCurrentSceneLayer()->IsLoading());
    ASSERT_TRUE(RunUntil([] { return !g_core->GetCurrentSceneLayer()->IsLoading(); }));
    EXPECT_THAT(m_web->Posts(kFriends), SizeIs(7));
    EXPECT_EQ(m_lobbiesBuilt, 0);
}

TEST_F(GameDataTest, RepliesOfTheWrongShapeStoreNothingButCount) {
    // A marker value: no reply below has a complete rank, so the 4 must survive each login.
    m_data.GetAccountDetail().rank_id = 4;
    // Each body is wrong one level deeper: no JSON at all, a code that is a string, a value that
    // is a huge number, a list of unfit elements, and an object with the right keys but unfit
    // entries. The last rank has a valid rank_id but lacks its other fields and is not taken in
    // part.
    const char* bodies[] = {
        "not json",
        R"({"code": "0", "value": [{"item_id": "3", "count": "2"}]})",
        R"({"code": 0, "value": 1e30})",
        R"({"code": 0, "value": [null, "a", [], {"item_id": {}, "count": []}, {"match_type": 1, "open_level": 1}]})",
        R"({"code": 0, "value": {"tank": [{"tank_id": "101", "use_times": 0, "free_times": "-1"}, 1], "skin": [[]],
            "rank": {"rank_id": "2"}, "head_board": [1, {"head_board": []}], "friend": [1, {"target": 1}]}})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        for (const char* path : {kTanks, kChips, kSlots, kPlans, kFriends, kDetail, kUnlockLevels}) {
            m_web->AnswerRaw(path, body);
        }
        // LogIn expects the lobby to be built, so a reply that cannot be read still counts as an
        // answer; otherwise the game would wait in the login scene.
        LogIn();
        EXPECT_THAT(m_data.GetAccountTanks().tanks, IsEmpty());
        EXPECT_THAT(m_data.GetChipPack().chips, IsEmpty());
        EXPECT_THAT(m_data.GetUnlockedSlotInfo().unlocked, IsEmpty());
        EXPECT_THAT(m_data.GetPlanSlots().slots, IsEmpty());
        EXPECT_THAT(m_data.GetAccountFriends().friends, IsEmpty());
        EXPECT_THAT(m_data.GetAccountInfo().head_boards, IsEmpty());
        EXPECT_THAT(m_data.GetGameInfo(), IsEmpty());
        EXPECT_EQ(m_data.GetAccountDetail().rank_id, 4);
    }
}

TEST_F(GameDataTest, ARefusedTokenIsShown) {
    m_web->Refuse(kSlots, 3);
    // While the tank request keeps failing the lobby is not built, so the login scene stays and
    // both texts can be found on it at the same moment.
    m_web->Fail(kTanks, 3);
    g_core->PushEvent(EVENT_LOGIN_SUCCESS);
    EXPECT_TRUE(RunUntil([&] { return Shows("Acquire slot information") && Shows("Token error"); }));
}

TEST_F(GameDataTest, ASelectionThatIsNoLongerHeldGivesWay) {
    // The getter returns a reference and corrects the selection when it is called. With no tanks
    // held there is nothing to change to, so tank 301 stands.
    m_data.GetSelectedTankInfo() = {301, 32};
    EXPECT_EQ(m_data.GetSelectedTankInfo().tank_id, 301);

    m_data.GetAccountTanks().AddTank(201, 1);
    m_data.GetAccountTanks().AddSkin(22, 1);
    // Now that tank 201 is held, tank 301 gives way to it, together with skin 21. That skin needs
    // no entry of its own among the held skins, while skin 22 counts only as long as its single
    // trial lasts.
    EXPECT_THAT(m_data.GetSelectedTankInfo(), testing::FieldsAre(201, 21));
    m_data.GetSelectedTankInfo().skin_id = 22;
    EXPECT_EQ(m_data.GetSelectedTankInfo().skin_id, 22);
    m_data.GetAccountTanks().UpdateSkinFreeTimes(22);
    EXPECT_EQ(m_data.GetSelectedTankInfo().skin_id, 21);
}

TEST_F(GameDataTest, ANewLevelUnlocksItsSlotOnce) {
    // The slot number comes from the configured row of level 2, so the test follows the table if
    // it is changed.
    const int slot = g_config->GetAllAccountInfo().Find(2)->unlock_param;
    m_data.GetUnlockedSlotInfo().unlockable = {slot};
    // The arguments are the old and the new level. From 2 to 2 no level is gained; from 1 to 2 the
    // slot opens and the following one becomes unlockable. Repeating the step finds the slot
    // already open and returns false.
    EXPECT_FALSE(m_data.UpdateSlotStatus(2, 2));
    EXPECT_TRUE(m_data.UpdateSlotStatus(1, 2));
    EXPECT_FALSE(m_data.UpdateSlotStatus(1, 2));
    EXPECT_THAT(m_data.GetUnlockedSlotInfo().unlocked, ElementsAre(slot));
    EXPECT_THAT(m_data.GetUnlockedSlotInfo().unlockable, ElementsAre(slot + 1));
    EXPECT_TRUE(engine::settings().flag("chip"));
}

TEST_F(GameDataTest, ALevelFarBeyondTheTableIsReportedOnce) {
    // Starts from the highest level in the table. Nearly all levels up to INT_MAX have no row, and
    // together they may leave only one report.
    EXPECT_FALSE(m_data.UpdateSlotStatus(g_config->GetAllAccountInfo().rbegin()->first, INT_MAX));
    EXPECT_EQ(m_checks.Take().size(), 1u);
}

TEST_F(GameDataTest, FriendsAreSortedByTheStatesThatTheGateReports) {
    Friends& friends = m_data.GetAccountFriends();
    for (const long long id : {3, 1, 2}) friends.AddFriend({.id = id});
    m_gate.Open(eSession_Gate);
    m_data.UpdateFriendsStatus();
    const auto request = m_gate.Expect<oCLIENT_REQUEST_FRIEND_STATUS_REQ>(CLIENT_REQUEST_FRIEND_STATUS_REQ);
    // The friends were added as 3, 1, 2, but the request lists them by id.
    EXPECT_THAT(request.friend_list(), ElementsAre(1, 2, 3));

    oSERVER_REQUEST_FRIEND_STATUS_AWS answer;
    // The answer names 9, who is no friend and must not be added, and leaves out 1, who therefore
    // sorts last, behind the one online and the one in a game.
    for (const auto& [id, status] : {std::pair{2, online}, {3, in_game}, {9, online}}) {
        oFriendInfo* info = answer.add_info();
        info->set_id(id);
        info->set_status(status);
    }
    m_gate.Send(SERVER_REQUEST_FRIEND_STATUS_AWS, answer);
    ASSERT_TRUE(RunUntil([&] { return !friends.sorted.empty(); }));
    EXPECT_THAT(friends.sorted, ElementsAre(Key(2), Key(3), Key(1)));
}

TEST_F(GameDataTest, TheLatestInvitationWaitsWhileThePlayerIsBusy) {
    m_data.GetSelectedTankInfo() = {101, 11};
    m_gate.Open(eSession_Gate);
    // Being in the match scene is what makes the player busy: the invitations are kept and no
    // question is shown.
    ASSERT_TRUE(EnterScene("match"));
    Invite(1, "Ada", single);
    // The second invitation replaces the first. Its name is made of format specifiers and has to
    // appear as it is; used as a format string, it would ask for arguments that do not exist.
    Invite(2, "%s%n", team);
    EXPECT_FALSE(Shows("invites you"));

    g_core->PushEvent(EVENT_CHECK_INVITE_REQUEST);
    Run(500);
    EXPECT_TRUE(Shows("%s%n invites you to challenge positioning battle"));
    Tap("btn_yes");
    EXPECT_EQ(m_gate.Expect<oCLIENT_MATCH_RECV_FRIEND_REQ>(CLIENT_MATCH_RECV_FRIEND_REQ).ShortDebugString(),
              "request_id: 2 tank_id: 101 plan_id: 1 type: team skin_id: 11");

    // An invitation that was answered is used up, so asking again shows nothing.
    g_core->PushEvent(EVENT_CHECK_INVITE_REQUEST);
    Run(500);
    EXPECT_FALSE(Shows("invites you"));
}

TEST_F(GameDataTest, AnExpeditionInvitationNeedsAnUndamagedTank) {
    AccountTanks& held = m_data.GetAccountTanks();
    held.AddTank(101, kOwnedForGood);
    // Marks the only held tank as damaged. Accepting then shows a message, and nothing may be sent
    // to the gate.
    held.damaged_tanks[101] = {101};
    m_gate.Open(eSession_Gate);
    Invite(1, "Ada", expedition);
    Tap("btn_yes");
    Run(500);
    EXPECT_TRUE(Shows("The tanks you owned have all damaged"));
    EXPECT_THAT(m_gate.TakeBytes(), IsEmpty());
    // Closes the message, so that the next tap on the button of the same name answers the new
    // invitation.
    Tap("btn_yes");

    // A tank held on trial is good enough: 201 is undamaged and goes into the reply with skin 21.
    held.AddTank(201, 2);
    Invite(1, "Ada", expedition);
    Tap("btn_yes");
    EXPECT_EQ(m_gate.Expect<oCLIENT_MATCH_RECV_FRIEND_REQ>(CLIENT_MATCH_RECV_FRIEND_REQ).ShortDebugString(),
              "request_id: 1 tank_id: 201 plan_id: 1 type: expedition skin_id: 21");
}

}  // namespace
