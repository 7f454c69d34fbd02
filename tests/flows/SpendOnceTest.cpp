// Each purchase and each reward is asked for once and granted once, however the player presses and however late the
// server answers.

#include <gmock/gmock.h>

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/web/WebFaults.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;
using drive::FindInSight;
using testing::IsEmpty;
using Fault = server::WebFaults::Fault;

/// A button that spends or takes something, how to reach it from a quiet lobby, and the request that it sends.
struct Press {
    const char* what;
    std::function<void(Driver&)> reach;
    const char* button;
    const char* path;  ///< below "/tank/"
    /// What closes its panel afterwards, if anything does.
    const char* close = nullptr;
};

void Tap(Driver& player, std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) player.Tap(button);
}

const Press kLobbyRewards[] = {
    {"sign in today", [](Driver& player) { Tap(player, {"btn_sign"}); }, "btn_sign_today", "sign/player_sign",
     "btn_close_sign"},
    {"a task's reward", [](Driver& player) { Tap(player, {"btn_task"}); }, "btn_task_reward", "task/complete_task",
     "btn_task_close"},
    {"a mail's attachment", [](Driver& player) { Tap(player, {"btn_mail", "btn_check"}); }, "btn_receive",
     "mail/readmail", "btn_mail_list_close"},
    {"a gift code",
     [](Driver& player) {
         player.Tap("btn_cdkey");
         player.Type("txt_input_cdkey", "TANKBATTLEWELCOMEGIFT001");
     },
     "btn_exchange_cdkey", "exchange/use_cdkey", "btn_close_cdkey"},
};

void EnterStore(Driver& player) {
    player.Tap("btn_store");
    player.Scene("store");
}

const Press kPurchases[] = {
    {"a tank",
     [](Driver& player) {
         EnterStore(player);
         player.Tap("btn_buyshop");
         player.See("Whether to spend");
     },
     "btn_yes", "picktank/buyTank"},
    {"chips",
     [](Driver& player) {
         EnterStore(player);
         Tap(player, {"btn_chip", "btn_buyshop"});
     },
     "btn_buycomfirm", "chip/buyChip"},
    {"gold for diamonds",
     [](Driver& player) {
         EnterStore(player);
         player.Tap("btn_add_gold");
     },
     "btn_convertone", "exchange/convert"},
    {"a diamond pack",
     [](Driver& player) {
         EnterStore(player);
         player.Tap("btn_recharge");
         player.Scene("store");
     },
     "btn_buyshop", "pay_server/create_order"},
};

class SpendOnce : public testing::Test {
protected:
    void TearDown() override {
        if (m_run) {
            EXPECT_THAT(m_run->FailedChecks(), IsEmpty());
        }
    }

    Driver& Start() {
        drive::RunOptions options;
        options.server.preset = server::Preset::Veteran;
        return m_run.emplace(options).Player();
    }

    server::WebFaults& Faults() { return m_run->Server().Faults(); }

    std::map<std::string, int> Changes() {
        return m_run->Server().GetAccounts().Find(g_gamedata->GetAccountInfo().account).value().changes;
    }

    /// Presses with the answer held back, presses again where the button was, and has the answer come after `meanwhile`.
    /// Only the first press may reach the server, and the wait that it began lasts until its own answer.
    void PressTwice(const Press& press, const std::function<void()>& meanwhile = {}) {
        SCOPED_TRACE(press.what);
        Driver& player = m_run->Player();
        press.reach(player);
        const int before = Faults().Requests(press.path);
        Faults().Arrange(press.path, Fault::Held);
        const engine::Node* button = FindInSight(press.button);
        ASSERT_TRUE(button);
        const engine::Vec2 centre = button->toWorld({button->size().width / 2, button->size().height / 2});
        player.Tap(press.button);
        player.Until("the request", [&] { return Faults().Requests(press.path) > before; });
        if (meanwhile) meanwhile();
        player.Wait(300ms);
        EXPECT_TRUE(game::CurrentLayer()->IsLoading());
        player.Down(centre);
        player.Up(centre);
        player.Wait(300ms);
        EXPECT_EQ(Faults().Requests(press.path), before + 1);

        Faults().LetGo(press.path);
        player.Until("the answer", [] { return !game::CurrentLayer()->IsLoading(); });
        drive::ReturnToLobby(player, 20s);
        if (press.close) player.Tap(press.close);
    }

    std::optional<drive::GameRun> m_run;
};

TEST_F(SpendOnce, LateRepliesToTheLoginUncoverNothingThatThePlayerPressed) {
    // What the login asks for besides the six replies that open the lobby.
    const std::vector<const char*> late = {"friend/get_friend", "rank/init_rank", "sign/get_rookie_sign",
                                           "battle/get_expedition_info"};
    Driver& player = Start();
    for (const char* path : late) Faults().Arrange(path, Fault::Held);
    drive::LogIn(player);

    auto comingLate = late.begin();
    for (const Press& press : kLobbyRewards) {
        PressTwice(press, [&] {
            if (comingLate != late.end()) Faults().LetGo(*comingLate++);
        });
    }
    Faults().Behave();
    drive::ReturnToLobby(player, 20s);
    const std::map<std::string, int> changes = Changes();
    for (const Press& press : kLobbyRewards) EXPECT_EQ(changes.at(press.path), 1) << press.what;
}

TEST_F(SpendOnce, APurchaseIsMadeOnceHoweverOftenItsButtonIsPressed) {
    drive::LogIn(Start());
    for (const Press& press : kPurchases) PressTwice(press);
    const std::map<std::string, int> changes = Changes();
    for (const Press& press : kPurchases) EXPECT_EQ(changes.at(press.path), 1) << press.what;
    EXPECT_EQ(changes.at("pay_server/order_reward"), 1);
}

}  // namespace
