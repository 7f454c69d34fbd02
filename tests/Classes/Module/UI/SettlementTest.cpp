/*
 * Fights a battle of each mode against a fake battle server, sends the settlement that ends it,
 * and follows the result pages button by button to the lobby. The settlement is a message whose
 * text field holds JSON, so the helpers build it from the inside out: rows, then the result around
 * them, then the message. The checks cover what is credited to the account, which pages appear and
 * in what order, and that refused or unreadable results still lead out of the battle. A battle has
 * to be started before its settlement is sent.
 */
#include <json/json.h>

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/ProtocolID.pb.h"
#include "engine/audio/Audio.h"
#include "tests/Classes/support/BattleTest.h"
#include "tests/Classes/support/FakeWebApi.h"

namespace {

class Settlement : public test::BattleTest {
protected:
    static constexpr long long kRivalId = 2;
    /// Every result raises it by one, which opens no chip slot.
    static constexpr int kLevel = 10;

    void SetUp() override {
        BattleTest::SetUp();
        m_web.emplace(*this);
        AccountInfo& account = g_gamedata->GetAccountInfo();
        account.level = kLevel;
        account.last_tank_id = 101;
        g_gamedata->GetSelectedTankInfo() = {.tank_id = 101, .skin_id = 11};
    }

    void Fight(eMatchType type, int storyLevel = 102) {
        oSERVER_GAME_INFO info = Info({kHostSetup, {.id = kRivalId, .position = {1400, 1000}}}, type);
        info.set_start_group_id(kHostGroup);
        // The level matters only for a story battle; the other modes use 1.
        info.set_id(type == plot ? storyLevel : 1);
        Start(info);
    }

    static Json::Value Row(long long account, int place) {
        Json::Value row;
        // Numbers are written as strings here, as in the other canned results. The scores differ
        // by player, so a test can recognise the rival's row by its 450.
        for (const char* key : {"star", "kill_num", "death_num", "assist", "chip_id"}) row[key] = "0";
        for (const char* key : {"rank", "game_level", "remain_battle_times", "account_exp"}) row[key] = "1";
        row["account"] = std::to_string(account);
        row["rank_num"] = std::to_string(place);
        row["group"] = account == kHostId ? "1" : "2";
        row["score"] = account == kHostId ? "700" : "450";
        row["account_level"] = std::to_string(kLevel + 1);
        row["gold"] = "300";
        row["reward_exp"] = "120";
        row["tank_id"] = "101";
        row["skin_id"] = "11";
        return row;
    }

    static std::string Result(const std::vector<Json::Value>& rows) {
        Json::Value result;
        result["code"] = 0;
        // With no rows the loop never touches "value", so the result has no such key at all,
        // rather than an empty list.
        for (const Json::Value& row : rows) result["value"].append(row);
        return result.toStyledString();
    }

    static oSERVER_GAME_SETTLEMENT Message(eMatchType type, int code, const std::string& json) {
        oSERVER_GAME_SETTLEMENT settlement;
        settlement.set_type(type);
        settlement.set_code(code);
        settlement.set_aws(json);
        return settlement;
    }

    bool Reaches(const char* scene) {
        // The scene must also have finished loading, or the next step would run into a lobby that
        // still waits for its answers.
        return RunUntil([scene] { return game::InScene(scene) && !game::CurrentLayer()->IsLoading(); });
    }

    void Press(const char* button) {
        // The pages bring in their buttons with a delay, so the press waits for the button. A
        // failure here leaves only Press; the test goes on.
        ASSERT_TRUE(RunUntil([&] { return FindShown(button); })) << button;
        Tap(button);
    }

    /// For the lobbies, which would repeat their requests for ever.
    std::optional<test::FakeWebApi> m_web;
};

TEST_F(Settlement, AChaosResultPaysOnceAndLeadsThroughEveryPageToTheLobby) {
    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.gold = 50;
    Fight(single);
    const auto message = Message(single, ERROR_NO_ERROR, Result({Row(kHostId, 1), Row(kRivalId, 2)}));
    const std::string frame = test::FakeGameServer::Frame(SERVER_GAME_SETTLEMENT, message.SerializeAsString());
    // Both copies are sent in one go, so the second is already on its way when the first is
    // handled. Gold must rise from 50 to 350, not to 650.
    m_server.SendBytes(frame + frame);
    EXPECT_EQ(account.gold, 350);
    EXPECT_EQ(g_gamedata->GetAccountDetail().first_times, 1);
    EXPECT_TRUE(RunUntil([&] { return m_server.ClosedByGame(); }));

    Press("btn_continue_to_enddata");
    EXPECT_TRUE(Shows("450"));
    Run(900);
    EXPECT_FALSE(FindShown("btn_continue_to_rank"));
    Press("btn_continue_to_rank");
    Press("btn_continue_to_reward");
    EXPECT_TRUE(Shows("Coinsx300"));
    // The rewards appear one after another: the coins are there at once, the experience within
    // another 400 ms.
    EXPECT_FALSE(Shows("Experiencex120"));
    Run(400);
    EXPECT_TRUE(Shows("Experiencex120"));
    Press("btn_continue");
    EXPECT_FALSE(FindShown("btn_confirm"));
    Press("btn_confirm");
    EXPECT_TRUE(Reaches("main"));

    // The next battle has no row for the player, and must not show him these rewards again.
    Fight(single);
    m_server.Send(SERVER_GAME_SETTLEMENT, Message(single, ERROR_NO_ERROR, Result({Row(kRivalId, 1)})));
    Press("btn_continue_to_enddata");
    Press("btn_continue_to_rank");
    EXPECT_TRUE(Reaches("main"));
    EXPECT_EQ(account.gold, 350);
}

TEST_F(Settlement, OnlyTheBattleConnectionSettlesTheBattle) {
    test::FakeGameServer gate(*this);
    gate.Open(eSession_Gate);
    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.gold = 50;
    Fight(single);
    const auto message = Message(single, ERROR_NO_ERROR, Result({Row(kHostId, 1), Row(kRivalId, 2)}));
    // The same message is sent first over the gate, where it must neither pay nor close a
    // connection, and then over the battle connection, where it does both.
    gate.Send(SERVER_GAME_SETTLEMENT, message);
    Run(300);
    EXPECT_EQ(account.gold, 50);
    EXPECT_FALSE(gate.ClosedByGame());
    EXPECT_FALSE(m_server.ClosedByGame());
    EXPECT_FALSE(FindShown("btn_continue_to_enddata"));

    m_server.Send(SERVER_GAME_SETTLEMENT, message);
    EXPECT_EQ(account.gold, 350);
    EXPECT_TRUE(RunUntil([&] { return m_server.ClosedByGame(); }));
    EXPECT_FALSE(gate.ClosedByGame());
}

TEST_F(Settlement, AStoryResultCountsAfterOneThatSaidNeitherWonNorLost) {
    Fight(plot, 101);  // whose tutorial must not swallow the touches either
    // Code 5 is neither success nor the code for a lost level. It must leave the connection open,
    // so that the real result can still arrive and count.
    m_server.Send(SERVER_GAME_SETTLEMENT, Message(plot, 5, ""));
    EXPECT_FALSE(m_server.ClosedByGame());
    m_server.Send(SERVER_GAME_SETTLEMENT, Message(plot, ERROR_NO_ERROR, R"({"code": 0, "value":
        {"plot_id": "101", "exp": "5", "level": "11", "plot_star": "3", "reward": []}})"));
    Press("btn_continue_to_enddata");
    EXPECT_EQ(g_gamedata->GetAccountInfo().level, kLevel + 1);
    Press("btn_confirm");
    EXPECT_TRUE(Reaches("plot"));
}

// With the overlay hidden and the connection closed, a settlement of a kind the game does not know would leave the
// player on a battle that has ended and that no button leads out of.
TEST_F(Settlement, ASettlementOfAnUnknownKindLeadsToTheLobby) {
    Fight(single);
    m_server.Send(SERVER_GAME_SETTLEMENT, Message(static_cast<eMatchType>(9), ERROR_NO_ERROR, Result({})));
    Press("btn_continue_to_enddata");
    EXPECT_TRUE(Reaches("main"));
}

TEST_F(Settlement, ALostExpeditionKeepsItsEndingBehindTheRewards) {
    Fight(expedition);
    m_server.Send(SERVER_GAME_SETTLEMENT, Message(expedition, ERROR_NO_ERROR,
                                                  tools::Format(R"({"code": 0, "value":
        {"win": "0", "player": [{"account": "%lld", "tank": [], "reward": [{"type": "1", "amount": "5", "param": "0",
         "param_res": "0", "is_full": "0", "convert_gold": "0"}]}]}})",
                                                                kHostId)));
    Press("btn_continue_to_enddata");
    // The reward panel lies over the ending. The ending stays visible, but its button is gone, so
    // the only way on is through the rewards.
    ASSERT_TRUE(RunUntil([&] { return FindShown("pnl_endreward"); }));
    EXPECT_TRUE(FindShown("pnl_ending"));
    EXPECT_FALSE(FindShown("btn_continue_to_enddata"));
    Press("btn_continue");
    EXPECT_TRUE(Reaches("expedition"));
}

TEST_F(Settlement, OnlyABossThatLostMoreThanAFifthOfItsLifePays) {
    // The percentage is the life the boss has left. At 80 it has lost exactly a fifth, which does
    // not pay; at 79 it has lost 21 percent, which does.
    for (const int percent : {80, 79}) {
        Fight(boss);
        Json::Value row = Row(kHostId, 1);
        row["percent"] = std::to_string(percent);
        Json::Value& coins = row["reward"][0];
        // With each field at 1 a paid reward raises the gold by exactly 1. The row's own 300 gold
        // must not be counted for a boss.
        for (const char* key : {"type", "amount", "param", "param_res", "is_full", "convert_gold"}) coins[key] = "1";
        const int before = g_gamedata->GetAccountInfo().gold;
        m_server.Send(SERVER_GAME_SETTLEMENT, Message(boss, ERROR_NO_ERROR, Result({row})));
        Press("btn_continue_to_enddata");
        EXPECT_TRUE(Shows(std::to_string(percent) + "%"));
        Press("btn_continue_on_bossover");
        // The page with the rewards, and so its button, exists only when something was paid.
        if (percent == 79) Press("btn_continue");
        EXPECT_TRUE(Reaches("main"));
        EXPECT_EQ(g_gamedata->GetAccountInfo().gold - before, percent == 79 ? 1 : 0);
    }
}

struct Case {
    const char* name;
    eMatchType type;
    int code;
    /// A team battle's outcome for the player, or 0 for a result that is not JSON.
    int outcome;
    const char* sound;
    // The buttons to press after btn_continue_to_enddata, in this order; empty if that one leads
    // straight to the lobby.
    std::vector<const char*> pages;
    const char* lobby;
};

class AnySettlement : public Settlement, public testing::WithParamInterface<Case> {};

TEST_P(AnySettlement, PlaysItsEndingAndLeavesAWayBack) {
    const Case& tried = GetParam();
    Fight(tried.type);
    std::vector<std::string> sounds;
    // The observer writes into a local vector, so it is removed again below before that vector
    // goes out of scope.
    engine::audio().setPlayObserver([&](const std::string& file, bool) { sounds.push_back(file); });
    // The outcome takes the place of the rank in the player's row. His row comes second, so the
    // game has to find it by account and not by position.
    const std::string json = tried.outcome ? Result({Row(kRivalId, win), Row(kHostId, tried.outcome)}) : "<html>";
    m_server.Send(SERVER_GAME_SETTLEMENT, Message(tried.type, tried.code, json));
    engine::audio().setPlayObserver({});
    EXPECT_THAT(sounds, testing::Contains(tried.sound));

    Press("btn_continue_to_enddata");
    for (const char* button : tried.pages) Press(button);
    EXPECT_TRUE(Reaches(tried.lobby));
}

// The full way through a team result. Without a readable row there is nothing to pay, and only the
// first of these pages appears.
const std::vector kTeamPages{"btn_continue_to_rank_teamwar", "btn_continue_to_reward", "btn_continue", "btn_confirm"};

// A story's sound follows from the code alone, so an unreadable body with code 1 still plays the
// winning one. A team battle needs the player's row for that and falls back to the neutral ending.
// The names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    , AnySettlement,
    testing::Values(Case{"TeamMvp", team, 1, mvp, "audio/win.mp3", kTeamPages, "main"},
                    Case{"TeamDraw", team, 1, draw, "audio/draw.mp3", kTeamPages, "main"},
                    Case{"TeamLost", team, 1, failed, "audio/fail.mp3", kTeamPages, "main"},
                    Case{"TeamWithoutRows", team, 1, 0, "audio/end.mp3", {kTeamPages[0]}, "main"},
                    Case{"ChaosWithoutRows", single, 1, 0, "audio/end.mp3", {"btn_continue_to_rank"}, "main"},
                    Case{"ChaosRefused", single, 5, 0, "audio/end.mp3", {}, "main"},
                    Case{"BossUnreadable", boss, 1, 0, "audio/end.mp3", {}, "main"},
                    Case{"StoryLost", plot, ERROR_PLOT_FAILED, 0, "audio/fail.mp3", {}, "plot"},
                    Case{"StoryUnreadable", plot, 1, 0, "audio/win.mp3", {}, "plot"},
                    Case{"StoryOtherCode", plot, 5, 0, "audio/end.mp3", {}, "plot"},
                    Case{"ExpeditionUnreadable", expedition, 1, 0, "audio/end.mp3", {}, "expedition"}),
    [](const auto& tried) { return tried.param.name; });

}  // namespace
