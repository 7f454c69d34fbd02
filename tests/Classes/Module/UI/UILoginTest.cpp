/*
 * Follows a login from the provider's answer or the guest button through the account login and the
 * quick login to the naming of a new player or the connection to the game server. Replies are
 * scripted, and the tests check which requests go out, how often, and which account ends up in the
 * game data. Several of them let a second answer arrive while the first is under way or after the
 * screen has been left, so the order of the calls is what they test.
 */
#include "API/Natives.h"
#include "Module/Interface/IGameData.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "tests/Classes/support/FakeGameServer.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kLogin[] = "/tank/account/login";
constexpr char kQuickLogin[] = "/tank/account/quicklogin";
constexpr char kCreatePlayer[] = "/tank/account/createplayer";
// Here "res" is "0" and the player's data comes along; the fixture's reply has "1" and leads to
// the name form. The account number is above 4294967295, so cutting it to 32 bits would show in
// the checks.
constexpr char kKnownPlayer[] = R"({"res": "0", "account": "5000000000", "token": "fresh", "name": "Ironside",
    "gold": "10", "diamond": "2", "level": "3", "exp": "4", "endtime": "0", "createtime": "0", "headimgurl": "",
    "last_tank_id": "101", "head_board": "0"})";

class Login : public test::GameTest {
protected:
    // The replies are in place before the scene is entered. By default the account has no player
    // yet; tests that need one replace the quick login's answer.
    void SetUp() override {
        GameTest::SetUp();
        m_web.emplace(*this);
        m_web->Answer(kLogin, R"({"account": "5000000000", "login_token": "key"})");
        m_web->Answer(kQuickLogin, R"({"res": "1", "account": "5000000000", "token": "secret"})");
        ASSERT_TRUE(EnterScene("login"));
    }

    void AnswerAsGoogle() {
        game::native::OnLoginResponse(game::native::LoginProvider::Google, "abc");
        Settle();
    }

    std::optional<test::FakeWebApi> m_web;
};

TEST_F(Login, ATransportErrorRepeatsTheSameProvidersLogin) {
    m_web->Fail(kLogin);
    AnswerAsGoogle();
    // The code and the platform are the same in both posts, and the quick login follows once,
    // after the repeat has succeeded.
    EXPECT_THAT(m_web->Posts(kLogin), ElementsAre("code=abc&platform=16", "code=abc&platform=16"));
    EXPECT_THAT(m_web->Posts(kQuickLogin), ElementsAre("account=5000000000&login_token=key"));
    EXPECT_EQ(engine::settings().secret("login_token"), "key");
    // Read as plain text, the setting must not give the token; only the secret getter returns it.
    EXPECT_NE(engine::settings().text("login_token"), "key");
}

TEST_F(Login, AnUnusableReplyFreesTheScreenAndSaysSo) {
    // The three fail at different depths: no JSON, an error code, and a success whose account is a
    // number where the other replies have a string. Pressing the button again in each round also
    // proves that the screen was freed.
    for (const char* body :
         {"<html>", R"({"code": 1})", R"({"code": 0, "value": {"account": 7, "login_token": "key"}})"}) {
        m_web->AnswerRaw(kLogin, body);
        Press("btn_tourist_login");
        EXPECT_TRUE(Shows("login error, please retry")) << body;
        Press("btn_yes");
    }
    EXPECT_THAT(m_web->Posts(kQuickLogin), IsEmpty());
}

TEST_F(Login, ANewAccountMustGiveANameThatTheServerTakes) {
    Press("btn_tourist_login");
    EXPECT_FALSE(FindShown("btn_tourist_login"));
    // The name is still empty, so confirming sends nothing.
    Press("btn_confirm");
    EXPECT_THAT(m_web->Posts(kCreatePlayer), IsEmpty());

    m_web->Refuse(kCreatePlayer, 5);
    Tap("pnl_name_input");
    engine::input().typeText("Ironside");
    Press("btn_confirm");
    EXPECT_THAT(m_web->Posts(kCreatePlayer), ElementsAre("account=5000000000&token=secret&name=Ironside"));
    EXPECT_TRUE(Shows("Name existed"));
}

TEST_F(Login, APlayerWhoseCreationWasAnsweredTooLateIsFetchedByLoggingIn) {
    Press("btn_tourist_login");
    // Code 4 says that the account already has a player. That is no error for the user here: the
    // login simply runs again.
    m_web->Refuse(kCreatePlayer, 4);
    Tap("pnl_name_input");
    engine::input().typeText("Ironside");
    m_web->Answer(kQuickLogin, R"({"res": "1", "account": "5000000000", "token": "secret"})");
    Press("btn_confirm");
    EXPECT_FALSE(Shows("Account existed"));
    // One login came from the button, the second from the refusal.
    EXPECT_THAT(m_web->Posts(kLogin), SizeIs(2));
    EXPECT_THAT(m_web->Posts(kQuickLogin), SizeIs(2));
}

TEST_F(Login, ALoginAskedForAgainWhileTheFirstIsOnItsWayIsNotSent) {
    test::FakeGameServer server(*this);
    g_gamedata->SetHostIP(server.kHost);
    g_gamedata->SetHostPort(server.Port());
    m_web->Answer(kQuickLogin, kKnownPlayer);
    // As when a reply to another request has uncovered the buttons: a second quick login would end the session of the
    // first, whose token the gate may already have been given.
    game::native::OnLoginResponse(game::native::LoginProvider::Google, "abc");
    // No settling between the two calls, so the second arrives while the first request is still
    // open and must be dropped.
    game::native::OnLoginResponse(game::native::LoginProvider::Google, "abc");
    Settle();
    server.Accept();
    Run(300);
    EXPECT_THAT(m_web->Posts(kLogin), SizeIs(1));
    EXPECT_THAT(m_web->Posts(kQuickLogin), SizeIs(1));
    EXPECT_TRUE(g_connection->QuerySession(eSession_Login));
}

TEST_F(Login, ASecondAccountAnsweredAfterTheFirstHasLoggedInIsNotTaken) {
    m_web->Answer(kQuickLogin, kKnownPlayer);
    // The screen stays while the account's data is being fetched.
    m_web->Fail("/tank/picktank/getTankInfo", 1000);
    Tap("btn_tourist_login");
    // Waits until the first account has been taken over, with the login screen still up.
    ASSERT_TRUE(RunUntil([] { return g_gamedata->GetAccountInfo().account == 5000000000; }));
    Run(300);
    std::string other = kKnownPlayer;
    // Only the account and the token differ, so the checks below can tell which reply was taken.
    // The single quick login shows that the second one wasn't even requested.
    other.replace(other.find("5000000000"), 10, "5000000001");
    other.replace(other.find("fresh"), 5, "other");
    m_web->Answer(kQuickLogin, other);
    game::native::OnLoginResponse(game::native::LoginProvider::Google, "abc");
    Run(300);
    EXPECT_THAT(m_web->Posts(kQuickLogin), SizeIs(1));
    EXPECT_EQ(g_gamedata->GetAccountInfo().account, 5000000000);
    EXPECT_STREQ(g_gamedata->GetAccountInfo().token.c_str(), "fresh");
}

TEST_F(Login, ATokenThatIsNotUtf8OpensNoLoginConnection) {
    test::FakeGameServer server(*this);
    g_gamedata->SetHostIP(server.kHost);
    g_gamedata->SetHostPort(server.Port());
    std::string player = kKnownPlayer;
    // The byte FF never occurs in UTF-8, and C3 needs a continuation byte, which "(" is not.
    player.replace(player.find("fresh"), 5, "\xFF\xC3(");
    m_web->Answer(kQuickLogin, player);
    Press("btn_tourist_login");
    Run(300);
    EXPECT_FALSE(g_connection->QuerySession(eSession_Login));
    // The login button is back, so the player can try again.
    EXPECT_TRUE(FindShown("btn_tourist_login"));
}

TEST_F(Login, AProviderThatAnswersLateDoesNotSwapTheAccount) {
    ASSERT_TRUE(EnterScene("kit_sheet"));
    // A failure is sent again wherever the player is; only the answer is bound to the login screen.
    m_web->Fail(kLogin);
    AnswerAsGoogle();
    EXPECT_THAT(m_web->Posts(kLogin), SizeIs(2));
    // The repeat was answered after the screen had gone, so no account is set.
    EXPECT_EQ(g_gamedata->GetAccountInfo().account, 0);
}

}  // namespace
