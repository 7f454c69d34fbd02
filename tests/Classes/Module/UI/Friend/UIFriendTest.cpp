/*
 * Plays both servers of the friend screens: the gate pushes messages over a session, while the web
 * side answers scripted paths. SetUp opens the gate and scripts three friends before it enters the
 * screen, so each test starts with rows 1 to 3 in place. The tests then push a message or press a
 * button, read the rows and pop-ups, and check what the game sent back. Pop-ups have to be closed
 * in turn, as the next question or message may wait behind them.
 */
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIFriend.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"
#include "Public/Tools.h"
#include "engine/input/Input.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Too large for 32 bits, so an id that is narrowed anywhere on its way to a message no longer
// matches.
constexpr long long kOwnId = 5000000000;
constexpr char kSearch[] = "/tank/friend/search_player";
constexpr char kDetail[] = "/tank/friend/player_detail";
constexpr char kBuyBoard[] = "/tank/picktank/buy_head_board";
constexpr char kUseBoard[] = "/tank/picktank/set_head_board";

/// His head board has the number of his id.
std::string FriendJson(int id) {
    return tools::Format(R"({"target": "%d", "name": "Friend %d", "level": "7", "star": "1", "rank_id": "1",
                            "tank_id": "101", "headimgurl": "", "head_board": "%d"})",
                         id, id, id);
}

class FriendScreens : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        m_web.emplace(*this);
        m_gate.Open(eSession_Gate);
        AccountInfo& account = g_gamedata->GetAccountInfo();
        account.account = kOwnId;
        account.token = "secret";
        account.level = 10;
        // Enough for one head board at 60, but not for a second with the 40 that are left.
        account.diamond = 100;
        account.head_board = 1;
        account.head_boards = {1};
        // Has to be set before the screen is entered, since that is when the list is loaded.
        m_web->Answer("/tank/friend/get_friend",
                      R"({"friend": [)" + FriendJson(1) + "," + FriendJson(2) + "," + FriendJson(3) + "]}");
        Enter("friends");
    }

    // Reads the label of each row from top to bottom, so a comparison checks the order as well as
    // the texts. Every row has to hold the label.
    std::vector<std::string> Column(const char* label) {
        std::vector<std::string> texts;
        for (const engine::Node* row : FindShown("lsv_my_friend")->children()) {
            texts.push_back(game::Find<engine::Text>(row, label)->text());
        }
        return texts;
    }

    // Sends one message for the whole list and keeps repeated ids, which lets a test tell repeats
    // within a message from repeats across messages.
    void PushRequests(std::initializer_list<int> ids) {
        oSERVER_ADD_FRIEND_REQ_LIST list;
        for (const int id : ids) {
            oFriendAdd& request = *list.add_add();
            request.set_id(id);
            request.set_name(tools::Format("Friend %d", id));
        }
        m_gate.Send(SERVER_ADD_FRIEND_REQ_LIST, list);
    }

    // The detail is the new friend as JSON, in the same form as an entry of the friend list. It is
    // left empty when the code is an error.
    void PushNewFriend(FError code, const std::string& detail) {
        oSERVER_FRIEND_AGREE_PUSH push;
        push.set_code(code);
        push.set_friend_detail(detail);
        push.set_is_pop(yes_pop);
        m_gate.Send(SERVER_FRIEND_AGREE_PUSH, push);
    }

    std::optional<test::FakeWebApi> m_web;
    // Built together with the fixture, so its session is opened separately, after GameTest::SetUp
    // has run.
    test::FakeGameServer m_gate{*this};
};

TEST_F(FriendScreens, ARowFollowsItsFriendWhenStatusesReorderTheList) {
    // Looks the row up anew at each call, so the same lambda serves before and after the
    // reordering.
    const auto boardOf = [this](int row) {
        return game::Find<engine::ImageView>(FindShown("lsv_my_friend")->children().at(row), "img_head_board")
            ->picture();
    };
    // Friend 3 starts in the last row. His board is remembered here because going online moves him
    // to row 0, and the picture has to move with him.
    const std::string thirdBoard = boardOf(2);
    oSERVER_REQUEST_FRIEND_STATUS_AWS statuses;
    oFriendInfo& third = *statuses.add_info();
    third.set_id(3);
    third.set_status(online);
    m_gate.Send(SERVER_REQUEST_FRIEND_STATUS_AWS, statuses);
    EXPECT_THAT(Column("txt_player_name"), ElementsAre("Friend 3", "Friend 1", "Friend 2"));
    EXPECT_THAT(Column("txt_state"), ElementsAre("On-line", "Not on-line", "Not on-line"));
    EXPECT_EQ(boardOf(0), thirdBoard);

    oSERVER_DEL_FRIEND_AWS deleted;
    deleted.set_code(ERROR_NO_ERROR);
    deleted.set_id(3);
    m_gate.Send(SERVER_DEL_FRIEND_AWS, deleted);
    EXPECT_THAT(Column("txt_player_name"), ElementsAre("Friend 1", "Friend 2"));
}

TEST_F(FriendScreens, RequestsAreAskedOneAtATime) {
    // The two messages leave three players waiting: 4, 5 and 6. A refusal brings up the next
    // question at once, but an acceptance holds it back until the server has answered.
    PushRequests({4, 5});
    PushRequests({6});
    EXPECT_TRUE(Shows("Friend 4Deliver to you a request for friends"));
    Press("btn_no");
    EXPECT_EQ(m_gate.Expect<oCLIENT_AGREE_REQ>(CLIENT_AGREE_REQ).state(), disagree);

    Press("btn_yes");
    const auto answer = m_gate.Expect<oCLIENT_AGREE_REQ>(CLIENT_AGREE_REQ);
    EXPECT_EQ(std::tuple(answer.from_id(), answer.target_id(), answer.state()), std::tuple(5, kOwnId, agree));
    EXPECT_FALSE(Shows("Friend 6")) << "the server's word comes first";
    PushNewFriend(ERROR_NO_ERROR, FriendJson(5));
    EXPECT_THAT(Column("txt_player_name"), ElementsAre("Friend 1", "Friend 2", "Friend 3", "Friend 5"));
    // Closes the message about the new friend, which stands before the question about player 6.
    Press("btn_yes");
    EXPECT_TRUE(Shows("Friend 6Deliver"));
}

// A list that names a waiting player again, as a crowded one does, is the same request; one after his answer is new.
TEST_F(FriendScreens, APlayerWhoAsksAgainIsAskedAboutOnce) {
    // Five names but two players: 4 is repeated within one message, and both come again in the
    // next while they still wait. So there are two questions and two answers.
    PushRequests({4, 4, 5});
    PushRequests({5, 4});
    for (const char* asked : {"Friend 4Deliver", "Friend 5Deliver"}) {
        EXPECT_TRUE(Shows(asked));
        Press("btn_no");
    }
    EXPECT_FALSE(Shows("Deliver to you a request for friends"));
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_AGREE_REQ>(CLIENT_AGREE_REQ), SizeIs(2));

    PushRequests({4});
    EXPECT_TRUE(Shows("Friend 4Deliver")) << "a new request after the answer is asked again";
}

TEST_F(FriendScreens, RefusedFriendshipsAreExplained) {
    for (const auto& [id, words] : {std::pair{kOwnId, "Unable to add oneself"}, {2LL, "Added"}}) {
        g_core->PushEvent(EVENT_ADD_FRIEND, id);
        EXPECT_TRUE(Shows(words));
        Press("btn_yes");
    }
    // Both cases are settled on the client, by comparing with the player's own id and with the
    // loaded list, so no request may reach the gate.
    EXPECT_THAT(m_gate.TakeAll<oCLIENT_FRIEND_REQ>(CLIENT_FRIEND_REQ), IsEmpty());

    for (const auto& [code, words] : {std::pair{ERROR_FRIEND_EXIST, "Repeated addition! you have added this player."},
                                      {ERROR_FRIEND_REQ_TIMEOUT, "Request for being friend has expired"},
                                      {ERROR_ME_FRIEND_MAX, "The number of friends has reached the upper limit "},
                                      {ERROR_TARGET_FRIEND_MAX, "Number of friends has reached the ceiling"},
                                      {ERROR_ACCOUNT_NOT_EXIST, "This player does not exist"}}) {
        SCOPED_TRACE(words);
        // Each code arrives in two ways, first as the outcome of an agreement and then as the
        // error of a request.
        PushNewFriend(code, "");
        EXPECT_TRUE(Shows(words));
        Press("btn_yes");
        oSERVER_FRIEND_REQ_ERROR error;
        error.set_code(code);
        m_gate.Send(SERVER_FRIEND_REQ_ERROR, error);
        // A missing account is explained after an agreement but not in these words after a
        // request; the other four codes are explained both times.
        ASSERT_EQ(Shows(words), code != ERROR_ACCOUNT_NOT_EXIST);
        if (Shows(words)) Press("btn_yes");
    }
}

TEST_F(FriendScreens, ASearchIsRepeatedUntilItIsAnswered) {
    // Nothing has been typed yet, so this only brings up a message and the list stays. The count
    // of two requests below also proves that none was sent here.
    Press("btn_search");
    Press("btn_yes");
    EXPECT_TRUE(FindShown("lsv_my_friend"));

    // The failure is repeated, while the refusal counts as an answer and ends the search: two
    // requests in all.
    m_web->Fail(kSearch);
    m_web->Refuse(kSearch, 7);
    Press("pnl_search_input");
    engine::input().typeText("4x2");
    Press("btn_search");
    // The x typed between the digits is dropped. The & after 42 rules out a longer number.
    EXPECT_THAT(m_web->Posts(kSearch), testing::AllOf(SizeIs(2), testing::Each(testing::StartsWith("search_id=42&"))));
    EXPECT_TRUE(FindShown("pnl_fail"));
    Press("btn_get_all_friends");
    EXPECT_THAT(Column("txt_player_name"), SizeIs(3));
}

TEST_F(FriendScreens, ASearchThatKeepsFailingLetsThePlayerLeaveWhileItGoesOn) {
    m_web->Fail(kSearch, 8);
    Press("pnl_search_input");
    engine::input().typeText("42");
    // The overlay comes back with the first two repeats only.
    Press("btn_search");
    // The game has settled with some of the eight failures still unused, so the search is still
    // going on while the player leaves.
    EXPECT_THAT(m_web->Posts(kSearch), SizeIs(testing::Lt(6)));
    // The lobby behind btn_back needs a selected tank, which SetUp does not provide for these
    // screens.
    g_gamedata->GetAccountInfo().last_tank_id = 101;
    g_gamedata->GetSelectedTankInfo() = {.tank_id = 101, .skin_id = 11};
    Press("btn_back");
    EXPECT_TRUE(game::InScene("main"));
    // The search reads the screen's field, so that it ends with the screen.
    Run(10'000);
    // A search that outlived its screen could use up all eight failures and go on to a ninth
    // request.
    EXPECT_THAT(m_web->Posts(kSearch), SizeIs(testing::Lt(9)));
}

TEST_F(FriendScreens, ADetailWithoutItsBlocksStillShowsThePlayerAskedFor) {
    // One failure and then an empty object: the request is repeated once, and the missing fields
    // fall back to zero, as in "Lv.0".
    m_web->Fail(kDetail);
    m_web->Answer(kDetail, "{}");
    g_core->PushEvent(EVENT_FRIEND_DISPLAY_DETAIL, kOwnId + 1);
    Settle();
    EXPECT_THAT(m_web->Posts(kDetail), SizeIs(2));
    EXPECT_TRUE(Shows("Lv.0"));
    EXPECT_THAT(m_checks.Take(), SizeIs(1)) << "there is no tank for his icon";
    Press("btn_relation");
    // The reply names no player, so the id can only come from the event that opened the pop-up.
    EXPECT_EQ(m_gate.Expect<oCLIENT_FRIEND_REQ>(CLIENT_FRIEND_REQ).target(), kOwnId + 1);
}

TEST_F(FriendScreens, EndingAFriendshipLooksDestructiveAndMakingOneDoesNot) {
    m_web->Answer(kDetail, "{}");
    // Joins the button's text and picture, so that one comparison covers both. The result is empty
    // if no such button is shown.
    const auto relation = [this](long long id) {
        g_core->PushEvent(EVENT_FRIEND_DISPLAY_DETAIL, id);
        Settle();
        const auto* button = dynamic_cast<const engine::Button*>(FindShown("btn_relation"));
        return button ? game::Find<engine::Text>(button, "txt")->text() + " " + button->picture() : "";
    };
    EXPECT_EQ(relation(1), "Delete ui/kit/button_enemy.png");
    // The pop-up for player 1 was not closed, so the button has to change both its text and its
    // picture for a player who is no friend.
    EXPECT_EQ(relation(4), "Add ui/kit/button_good.png") << "the pop-up is reused";
    EXPECT_THAT(m_checks.Take(), SizeIs(2)) << "there is no tank for their icons";
}

TEST_F(FriendScreens, ABoughtHeadBoardIsPaidForAndPutOn) {
    // The shop's reply and the one for putting the board on both name it as a text, which is the
    // form the game accepts.
    m_web->Answer(kBuyBoard, R"("3")");
    m_web->Answer(kUseBoard, R"("3")");
    g_uifriend->init_head_board(game::CurrentLayer());
    Frame();
    const engine::Node* cheaper = nullptr;
    std::vector<const engine::Node*> cells;
    // The list holds lines, and each line holds several cells, hence the two loops. The cells are
    // collected in reading order, and the board to buy is found by its price of 60.
    for (const engine::Node* line : FindShown("lsv_outer")->children()) {
        for (const engine::Node* cell : line->children()) {
            cells.push_back(cell);
            const auto* price = game::Find<engine::Text>(cell, "btn_buy_board/txt_tank_price");
            if (price->text() == "60") cheaper = price;
        }
    }
    ASSERT_TRUE(cheaper);
    ASSERT_GE(cells.size(), 2u);
    TapAt(cheaper->toWorld({}));
    Settle();
    EXPECT_TRUE(Shows("Purchased successfully"));
    EXPECT_EQ(g_gamedata->GetAccountInfo().head_board, 3);
    // 100 diamonds less the price of 60.
    EXPECT_EQ(game::Find<engine::Text>(game::CurrentRoot(), "pnl_money/txt_diamond")->text(), "40");
    const engine::Node* free = cells[1];  // not owned, but free for all
    EXPECT_TRUE(game::Find(free, "btn_use")->isVisible() && !game::Find(free, "btn_buy_board")->isVisible());

    Press("btn_yes");
    // The remaining 40 do not pay for another board. The game offers a recharge instead of asking
    // the server, so the count of purchases stays at one.
    Press("btn_buy_board");
    EXPECT_TRUE(Shows("Insufficient diamond, do you want to recharge?"));
    EXPECT_THAT(m_web->Posts(kBuyBoard), SizeIs(1));
}

TEST_F(FriendScreens, AHeadBoardIsWornAsTheServerSaysOnlyWhenItNamesOne) {
    g_uifriend->init_head_board(game::CurrentLayer());
    Frame();
    m_web->Answer(kUseBoard, "7");
    g_core->PushEvent(EVENT_REQUEST_USE_HEAD_BOARD, 1);
    Settle();
    EXPECT_EQ(g_gamedata->GetAccountInfo().head_board, 1) << "a number that is not a text";
    // The server keeps the board that it put on, whether the table knows it yet or not.
    m_web->Answer(kUseBoard, R"("99999")");
    // The event asks for board 1, yet the reply names 99999, and the reply decides. The failed
    // check comes from looking up a board that the table does not hold.
    g_core->PushEvent(EVENT_REQUEST_USE_HEAD_BOARD, 1);
    Settle();
    EXPECT_EQ(g_gamedata->GetAccountInfo().head_board, 99999);
    EXPECT_THAT(m_checks.Take(), ElementsAre(testing::HasSubstr("cant find head board : 99999")));
}

}  // namespace
