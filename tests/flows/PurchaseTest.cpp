#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "API/Natives.h"
#include "Module/Common/Receipts.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIStore.h"
#include "engine/io/JavaBridge.h"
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
using Fault = server::WebFaults::Fault;
using testing::IsEmpty;

const std::string kRedeem = "pay_server/order_reward";
constexpr std::string_view kRewardPage = "pnl_endreward/btn_continue";
/// Of the packs that are not the monthly card.
constexpr int kHandful = 2;
constexpr int kPile = 3;
/// Each takes about a second of game time.
constexpr int kMostRewardRounds = 30;

/// An order of the player logged in, made on the server as the top-up page has it made; answers the platform's receipt.
std::string Order(drive::GameRun& game, int pack) {
    static int orders = 0;
    const std::string order = "order " + std::to_string(++orders);
    game.Server().GetAccounts().Update(g_gamedata->GetAccountInfo().account,
                                       [&](server::Account& account) { account.openOrders[order] = pack; });
    return R"({"order_id":")" + order + R"(","product_id":")" + std::to_string(pack) + R"("})";
}

server::Account OnServer(drive::GameRun& game, server::AccountId id) {
    return game.Server().GetAccounts().Find(id).value();
}

bool ShowsWhatTheServerHolds(drive::GameRun& game) {
    const AccountInfo& shown = g_gamedata->GetAccountInfo();
    const server::Account truth = OnServer(game, shown.account);
    return std::pair(shown.gold, shown.diamond) == std::pair(truth.gold, truth.diamonds);
}

size_t WaitingOfThePlayer() {
    const long long me = g_gamedata->GetAccountInfo().account;
    return std::ranges::count(game::receipts::Waiting(), me, &game::receipts::Receipt::account);
}

/// Closes the reward pages as they come, until none is up and `done` holds; false when it never does.
bool TakeRewardsUntil(Driver& player, const std::function<bool()>& done) {
    for (int round = 0; round < kMostRewardRounds; ++round) {
        if (!FindInSight(kRewardPage) && done()) return true;
        if (!player.Try(kRewardPage)) player.Wait(200ms);
    }
    return false;
}

/// Until no receipt of the player waits and the game shows the money that the server holds.
bool TakeRewards(Driver& player, drive::GameRun& game) {
    return TakeRewardsUntil(player, [&game] { return WaitingOfThePlayer() == 0 && ShowsWhatTheServerHolds(game); });
}

/// The lobby posts the player's waiting receipts each time it is entered.
void EnterLobbyAgain(Driver& player) {
    player.Tap("btn_store");
    player.Scene("store");
    player.Tap("btn_back");
    player.Scene("main");
}

/// The server's judgement: it has paid this many orders of the account, each exactly once, and left none unpaid.
void ExpectEachPaidOnce(drive::GameRun& game, server::AccountId id, size_t orders) {
    const server::Account truth = OnServer(game, id);
    EXPECT_EQ(truth.paidOrders.size(), orders) << id;
    EXPECT_THAT(truth.openOrders, IsEmpty()) << id << " paid for and never posted";
    EXPECT_EQ(server::CountOf(truth.changes, kRedeem), std::ssize(truth.paidOrders)) << id;
}

/// The platform's store, which reports the purchases that it was asked for only when the test says so.
class SlowStore final : public engine::JavaBridge {
public:
    explicit SlowStore(host::JavaStandIn& platform) : m_platform(platform) { engine::setJavaBridge(this); }
    ~SlowStore() override { engine::setJavaBridge(&m_platform); }
    SlowStore(const SlowStore&) = delete;
    SlowStore& operator=(const SlowStore&) = delete;

    bool callStatic(const engine::JavaCall& call) override {
        if (call.method != "payToGooglePlay") return m_platform.callStatic(call);
        m_purchases.push_back(call);
        return true;
    }

    size_t Started() const { return m_purchases.size(); }
    /// In the next frame, as the stand-in reports them.
    void Report() {
        for (const engine::JavaCall& purchase : m_purchases) m_platform.callStatic(purchase);
        m_purchases.clear();
    }

private:
    host::JavaStandIn& m_platform;
    std::vector<engine::JavaCall> m_purchases;
};

void BuyOnTheTopUpPage(Driver& player, const char* pack) {
    player.Tap("btn_add_diamond");
    player.Scene("store");
    player.Tap(pack);
}

void SwitchAccount(Driver& player) {
    player.Tap("btn_setup");
    player.Tap("btn_switch_account");
    player.Scene("login");
}

/// Each case plays in a process of its own, as a veteran who starts in the lobby.
class PurchaseFlow : public testing::Test {
protected:
    /// Where the parent shows them: the child's own report is not seen.
    static void ReportFailures() {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int part = 0; part < result.total_part_count(); ++part) {
            const testing::TestPartResult& failure = result.GetTestPartResult(part);
            if (failure.failed())
                std::fprintf(stderr, "%s:%d: %s\n", failure.file_name(), failure.line_number(), failure.message());
        }
    }

    void Play(const std::function<void(drive::GameRun& game, Driver& player)>& play) {
        const auto run = [&] {
            drive::GameRun game({.data = m_data.Path(), .server = {.preset = server::Preset::Veteran}});
            drive::LogIn(game.Player());
            play(game, game.Player());
            EXPECT_THAT(game.FailedChecks(), IsEmpty());
            ReportFailures();
            std::_Exit(HasFailure());
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    }

    test::TempDir m_data;
};

/// What becomes of the first post of each of two receipts. A held answer comes once the other has been answered.
struct TwoPosts {
    const char* name;
    std::optional<Fault> first;
    std::optional<Fault> second;
};

class TwoReceipts : public PurchaseFlow, public testing::WithParamInterface<TwoPosts> {};

TEST_P(TwoReceipts, EachIsPaidOnceWhateverBecomesOfItsAnswer) {
    Play([](drive::GameRun& game, Driver& player) {
        server::WebFaults& faults = game.Server().Faults();
        const std::vector<std::string> purchases = {Order(game, kHandful), Order(game, kPile)};
        // As restored purchases come: one after the other, before any answer. Each reaches the server before the
        // next, so that each meets its own fault.
        for (const auto& [purchase, fault] :
             {std::pair(purchases[0], GetParam().first), {purchases[1], GetParam().second}}) {
            if (fault) faults.Arrange(kRedeem, *fault);
            const int before = faults.Requests(kRedeem);
            game::native::PaySuccessed(purchase);
            player.Until("the receipt's post", [&] { return faults.Requests(kRedeem) > before; });
        }
        if (GetParam().first == Fault::Held) {
            // Each frame waits for the transfers that are not held, so the second's answer is taken first.
            player.Wait(100ms);
            if (!GetParam().second) {
                EXPECT_EQ(WaitingOfThePlayer(), 1u) << "the second is not answered first";
            }
        }
        faults.Behave();
        // Those that failed or whose answers were lost wait for the lobby to be entered again.
        const auto lost = [](const std::optional<Fault>& fault) {
            return fault == Fault::Failed || fault == Fault::Unanswered;
        };
        const size_t left = lost(GetParam().first) + lost(GetParam().second);
        EXPECT_TRUE(TakeRewardsUntil(player, [&] { return WaitingOfThePlayer() == left && faults.Held() == 0; }));
        if (left > 0) EnterLobbyAgain(player);
        EXPECT_TRUE(TakeRewards(player, game)) << "a receipt still waits, or the money is not the server's";
        ExpectEachPaidOnce(game, g_gamedata->GetAccountInfo().account, purchases.size());
        EXPECT_EQ(faults.Requests(kRedeem), std::ssize(purchases) + static_cast<int>(left))
            << "posted while one was out";
        EXPECT_THAT(g_uistore->getStoreReward(), IsEmpty()) << "a list is left to be shown again";
        player.Wait(500ms);
        EXPECT_TRUE(ShowsWhatTheServerHolds(game));
    });
}

const TwoPosts kTwoPosts[] = {
    {"InTurn", {}, {}},
    {"TheSecondAnsweredFirst", Fault::Held, {}},
    {"TheFirstFails", Fault::Failed, {}},
    {"BothFail", Fault::Failed, Fault::Failed},
    {"TheFirstAnswerIsLost", Fault::Unanswered, {}},
    {"TheSecondAnswerIsLostWhileTheFirstIsLate", Fault::Held, Fault::Unanswered},
    {"BothAnswersAreLost", Fault::Unanswered, Fault::Unanswered},
    {"TheFirstFailsAndTheSecondAnswerIsLost", Fault::Failed, Fault::Unanswered},
    {"TheFirstIsLateAndTheSecondFails", Fault::Held, Fault::Failed},
    {"TheFirstIsCarriedOutTwice", Fault::Twice, {}},
};

INSTANTIATE_TEST_SUITE_P(PurchaseFlow, TwoReceipts, testing::ValuesIn(kTwoPosts),
                         [](const auto& info) { return std::string(info.param.name); });

/// How the first account's purchase stands when the player switches accounts.
struct Switch {
    const char* name;
    /// The platform reports the purchase only after the switch.
    bool reportedLate;
    /// Otherwise its receipt is posted before the switch, and meets this.
    std::optional<Fault> post;
};

class SwitchedAccounts : public PurchaseFlow, public testing::WithParamInterface<Switch> {};

TEST_P(SwitchedAccounts, AReceiptIsPaidToItsOwnAccountWhenThatLogsInAgain) {
    Play([](drive::GameRun& game, Driver& player) {
        server::WebFaults& faults = game.Server().Faults();
        const server::AccountId buyer = g_gamedata->GetAccountInfo().account;
        std::optional<SlowStore> store;
        if (GetParam().reportedLate) store.emplace(game.Platform());
        // The lobby posts it again on the way to the switch. A late answer is waited for behind the overlay, until
        // the posts have failed often enough that the player may leave while one is out.
        const bool late = GetParam().post == Fault::Held;
        const int failuresFirst = late ? 3 : 0;
        for (int post = 0; post < failuresFirst; ++post) faults.Arrange(kRedeem, Fault::Failed);
        for (int post = 0; post < (late ? 1 : 2) && GetParam().post; ++post) faults.Arrange(kRedeem, *GetParam().post);
        BuyOnTheTopUpPage(player, "btn_buyshop@2");
        player.Until("the purchase", [&] { return store ? store->Started() == 1 : faults.Requests(kRedeem) == 1; });
        player.Tap("btn_back");
        player.Scene("main");
        for (int post = 2; post <= failuresFirst; ++post) EnterLobbyAgain(player);
        if (late) player.Until("the late post", [&] { return faults.Held() == 1; });
        const int posted = faults.Requests(kRedeem);
        SwitchAccount(player);
        if (store) store->Report();
        player.Tap("btn_qq_login");
        player.Type("pnl_name_input", "Marlin");
        player.Tap("btn_confirm");
        drive::SettleLobby(player);
        const server::AccountId other = g_gamedata->GetAccountInfo().account;
        ASSERT_NE(other, buyer);
        if (late) {
            faults.LetGo(kRedeem);
            player.Until("the late answer", [&] { return faults.Held() == 0; });
            player.Wait(500ms);
            EXPECT_TRUE(ShowsWhatTheServerHolds(game)) << "the buyer's rewards went to another account";
            EXPECT_EQ(WaitingOfThePlayer(), 0u);
        }
        store.reset();
        EnterLobbyAgain(player);
        EXPECT_EQ(faults.Requests(kRedeem), posted) << "posted for another account";
        BuyOnTheTopUpPage(player, "btn_buyshop@3");
        player.Until("the other's purchase paid", [&] { return !OnServer(game, other).paidOrders.empty(); });
        EXPECT_TRUE(TakeRewards(player, game));
        player.Tap("btn_back");
        drive::SettleLobby(player);

        SwitchAccount(player);
        drive::LogIn(player);
        ASSERT_EQ(g_gamedata->GetAccountInfo().account, buyer);
        EXPECT_TRUE(TakeRewards(player, game));
        EXPECT_THAT(game::receipts::Waiting(), IsEmpty());
        ExpectEachPaidOnce(game, buyer, 1);
        ExpectEachPaidOnce(game, other, 1);
    });
}

const Switch kSwitches[] = {
    {"TheReportComesAfterTheSwitch", true, {}},
    {"ThePostFailedBeforeTheSwitch", false, Fault::Failed},
    {"TheAnswerWasLostBeforeTheSwitch", false, Fault::Unanswered},
    {"TheAnswerComesAfterTheSwitch", false, Fault::Held},
};

INSTANTIATE_TEST_SUITE_P(PurchaseFlow, SwitchedAccounts, testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
