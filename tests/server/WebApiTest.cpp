/*
 * Drives the whole server through its web interface, posting forms and checking the code or the
 * value of the reply. A test calls Start with a preset, which starts a server on a temporary data
 * folder and enters Ann. Restart puts a new server on the same folder, so that what was stored can
 * be checked. Time moves by a stepped clock, and answers can be made to fail, vanish, repeat their
 * work or wait, to see what purchases do then.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/web/WebFaults.h"
#include "tests/server/WebClient.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace {

using std::chrono::days;
using test::WebClient;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

/// Far below the longest hold of an answer.
constexpr auto kPatience = std::chrono::seconds(10);

/// Whether `done` comes to hold before `patience` has passed.
bool Within(std::chrono::steady_clock::duration patience, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

std::vector<std::string> Column(const Json::Value& rows, const char* key) {
    std::vector<std::string> column;
    for (const Json::Value& row : rows) column.push_back(row[key].asString());
    return column;
}

// Writes the JSON text that saveplan takes, with both ids as strings: {{206, 30201}} becomes an
// array of one object with slot_id "206" and chip_id "30201". The map rules out filling a slot
// twice.
std::string Plan(const std::map<int, int>& chips) {
    Json::Value plan = Json::arrayValue;
    for (const auto& [slot, chip] : chips) {
        Json::Value& entry = plan.append({});
        entry["slot_id"] = std::to_string(slot);
        entry["chip_id"] = std::to_string(chip);
    }
    return plan.toStyledString();
}

// The server is optional because a test may stop it and start another, while the options, the data
// folder and Ann's client stay.
class WebApi : public testing::Test {
protected:
    // Has to come first in a test: until then there is no server, and Ann's client has no real
    // port.
    void Start(server::Preset preset) {
        m_options.preset = preset;
        Restart();
        m_ann.Enter("Ann");
    }

    void Restart() {
        // The old server must be gone before the new one opens the data folder, as a second server
        // on the same data is refused. The port may differ afterwards, so the client is told.
        m_server.reset();
        m_server.emplace(m_options);
        m_ann.UsePort(m_server->Port());
    }

    /// Gold and diamonds, as a new login gives them.
    std::pair<int, int> Money() {
        // This is a real login with its effects: among them, a receipt already paid is no longer
        // answered with what it paid.
        const Json::Value account = m_ann.LogIn("device of Ann");
        return {std::stoi(account["gold"].asString()), std::stoi(account["diamond"].asString())};
    }

    // Places an order and wraps the whole reply as the receipt. Nothing is paid until the form
    // goes to pay_server/order_reward.
    WebClient::Form PayFor(const char* pack) {
        Json::Value receipt = m_ann.Value("pay_server/create_order", {{"product_id", pack}});
        return {{"receipt", receipt.toStyledString()}};
    }

    httplib::Result Get(const std::string& path) { return httplib::Client("127.0.0.1", m_server->Port()).Get(path); }

    /// How often that path has changed Ann's account.
    int Changes(const std::string& path) {
        return server::CountOf(m_server->GetAccounts().Find(m_ann.Id())->changes, path);
    }

    test::SteppedClock m_clock;
    test::TempDir m_folder;
    server::Options m_options{.resources = test::BuildDir() / "res", .data = m_folder.Path(), .seed = 1};
    std::optional<server::Server> m_server;
    WebClient m_ann{0};
};

TEST_F(WebApi, ANewcomerChoosesANameAndGetsTheStartingKit) {
    Start(server::Preset::Fresh);
    WebClient bob(m_server->Port());
    // Here "1" answers a login that has no player yet; until a name is chosen, the request for
    // chips is refused with 3.
    EXPECT_EQ(bob.LogIn("another device")["res"], "1");
    EXPECT_EQ(bob.Code("chip/getChipInfo"), 3);
    // 5 is a name already taken and 44 one that is too long. The 34s are an empty name, a leading
    // space, a line break, an unfinished UTF-8 sequence and a reserved word in mixed case.
    const std::pair<const char*, int> refusals[] = {{"Ann", 5},    {"", 34},      {" Bob", 34},           {"B\nb", 34},
                                                    {"B\xC3", 34}, {"AdMin", 34}, {"Fifteen letters", 44}};
    for (const auto& [name, code] : refusals)
        EXPECT_EQ(bob.Code("account/createplayer", {{"name", name}}), code) << name;

    // The limit goes by characters and not by bytes: this name has 8 characters in 24 bytes and
    // passes, while the 15 letters and spaces of the last refusal do not.
    const Json::Value player = bob.Value("account/createplayer", {{"name", "坦克大战的指挥官"}});
    EXPECT_EQ(player["name"], "坦克大战的指挥官");
    EXPECT_EQ(player["level"], "1");
    EXPECT_EQ(player["last_tank_id"], "101");
    EXPECT_EQ(bob.Code("account/createplayer", {{"name", "Bob"}}), 4);
    EXPECT_THAT(Column(bob.Value("picktank/getTankInfo")["tank"], "free_times"), ElementsAre("-1"));
    EXPECT_EQ(bob.Value("chip/getslotinfo")[1], 201);
    EXPECT_THAT(Column(bob.Value("account/get_account_info")["tank"], "tank_id"), ElementsAre("101"));
    EXPECT_EQ(bob.Value("rank/init_rank")["res"], "0");
    EXPECT_EQ(bob.Value("battle/get_expedition_info")["expedition_res"]["complete_id"], "-1");
    EXPECT_EQ(bob.Value("battle/get_boss_time")["is_open"], true);
    EXPECT_EQ(bob.Value("battle/get_plot")["plot_info"], Json::Value(Json::arrayValue));
    EXPECT_EQ(bob.Value("res/get_gamematch")[0]["open_level"], "1");
}

TEST_F(WebApi, TokensAreCheckedAndNotStored) {
    Start(server::Preset::Fresh);
    WebClient bob(m_server->Port());
    bob.Enter("Bob");
    // Entering again ends this token. It is then refused in the same way as another player's token
    // and an empty one.
    const std::string earlier = m_ann.Token();
    m_ann.Enter("Ann");
    for (const std::string& token : {earlier, bob.Token(), std::string()}) {
        EXPECT_EQ(m_ann.Code("mail/mailcount", {{"token", token}}), 3);
        EXPECT_EQ(m_ann.Code("account/quicklogin", {{"login_token", token}}), 3);
    }
    EXPECT_EQ(m_ann.Code("mail/mailcount", {{"account", "90001"}, {"token", ""}}), 3);

    // The server is stopped first, so that the file holds what it had to write. Finding the name
    // shows that the search works; the token and the device must then be absent as plain text.
    m_server.reset();
    std::ifstream file(m_folder.Path() / "accounts.db");
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(stored.find("Ann"), stored.npos);
    EXPECT_EQ(stored.find(m_ann.Token()), stored.npos);
    EXPECT_EQ(stored.find("device of"), stored.npos);
}

TEST_F(WebApi, PurchasesAreChargedAndOutliveTheServer) {
    Start(server::Preset::Veteran);
    const auto [gold, diamonds] = Money();
    EXPECT_THAT(Column(m_ann.Value("shop/get_discount"), "cost"), ElementsAre("224", "60"));
    EXPECT_EQ(m_ann.Value("picktank/buyTank", {{"tankId", "401"}})["diamond"], std::to_string(diamonds - 224));
    EXPECT_EQ(m_ann.Value("picktank/buySkin", {{"skinId", "12"}})["gold"], std::to_string(gold - 2000));
    m_ann.Value("chip/buyChip", {{"chipId", "10102"}, {"count", "2"}});
    m_ann.Value("exchange/convert", {{"count", "10"}});
    m_ann.Value("chip/unlockslot", {{"slot_id", "206"}});
    m_ann.Value("chip/saveplan", {{"plan_id", "2"}, {"plan_info", Plan({{206, 30201}, {401, 10401}})}});
    // Three chips make one, so two results use six. That uses up the stock of 10102, which is why
    // the list after the restart has 20102 and lacks 10102.
    EXPECT_EQ(m_ann.Value("chip/combinechip", {{"chip_id", "10102"}, {"count", "2"}})["need_count"], "6");
    m_ann.Value("picktank/buy_head_board", {{"head_board", "3"}});
    m_ann.Value("picktank/set_head_board", {{"head_board", "3"}});

    Restart();
    EXPECT_THAT(Column(m_ann.Value("chip/get_all_planinfo")["2"], "chip_id"), ElementsAre("30201", "10401"));
    EXPECT_THAT(Column(m_ann.Value("picktank/getTankInfo")["tank"], "free_times"), ElementsAre("-1", "-1", "-1"));
    EXPECT_THAT(Column(m_ann.Value("chip/getChipInfo"), "item_id"),
                testing::AllOf(testing::Contains("20102"), Not(testing::Contains("10102"))));
    EXPECT_EQ(m_ann.LogIn("device of Ann")["head_board"], "3");
    // Gold: 2000 for the skin, 400 for the chips and 200 for combining, against 5000 from the
    // exchange, so 2400 more. Diamonds: 224, 100, 230 and 60 for tank, exchange, slot and head
    // board, so 614 less.
    EXPECT_EQ(Money(), std::pair(gold - 2000 - 400 + 5000 - 200, diamonds - 224 - 100 - 230 - 60));
    EXPECT_THROW(server::Server{m_options}, std::runtime_error) << "a second server on the same data";
}

struct Refused {
    const char* path;
    WebClient::Form form;
    int code;
};

TEST_F(WebApi, ARefusalHasItsCodeAndChangesNothing) {
    Start(server::Preset::Fresh);
    // Slot 102 is opened so that the plan with one chip in two slots is refused for the chips and
    // not for a locked slot.
    m_ann.Value("chip/unlockslot", {{"slot_id", "102"}});
    const auto saving = [](std::string plan) { return WebClient::Form{{"plan_id", "1"}, {"plan_info", plan}}; };
    // The cases share one account, which works because none of them may change it. The count
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, and 201x must not pass as 201.
    // The 5000 open brackets check that deeply nested JSON gets a plain refusal.
    const Refused cases[] = {
        {"picktank/buyTank", {{"tankId", "101"}}, 9},
        {"picktank/buyTank", {{"tankId", "201"}}, 8},
        {"picktank/buyTank", {{"tankId", "501"}}, 19},
        {"picktank/buyTank", {{"tankId", "601"}}, 1},
        {"picktank/buyTank", {{"tankId", "201x"}}, 1},
        {"picktank/buyTank", {}, 1},
        {"picktank/buySkin", {{"skinId", "11"}}, 17},
        {"picktank/buySkin", {{"skinId", "22"}}, 35},
        {"picktank/buySkin", {{"skinId", "12"}}, 8},
        {"picktank/buy_head_board", {{"head_board", "1"}}, 41},
        {"picktank/buy_head_board", {{"head_board", "4"}}, 19},
        {"picktank/buy_head_board", {{"head_board", "5"}}, 1},
        {"picktank/set_head_board", {{"head_board", "4"}}, 42},
        {"chip/buyChip", {{"chipId", "10101"}, {"count", "3"}}, 8},
        {"chip/buyChip", {{"chipId", "10401"}, {"count", "1"}}, 19},
        {"chip/buyChip", {{"chipId", "10101"}, {"count", "-5"}}, 1},
        {"chip/buyChip", {{"chipId", "10101"}, {"count", "4294967297"}}, 1},
        {"exchange/convert", {{"count", "10"}}, 19},
        {"chip/unlockslot", {{"slot_id", "101"}}, 13},
        {"chip/unlockslot", {{"slot_id", "104"}}, 14},
        {"chip/unlockslot", {{"slot_id", "103"}}, 19},
        {"chip/saveplan", saving(Plan({{103, 10101}})), 10},
        {"chip/saveplan", saving(Plan({{101, 10201}})), 11},
        {"chip/saveplan", saving(Plan({{101, 10101}, {102, 10101}})), 12},
        {"chip/saveplan", saving("[7]"), 1},
        {"chip/saveplan", saving(std::string(5000, '[')), 1},
        {"chip/combinechip", {{"chip_id", "30101"}, {"count", "1"}}, 15},
        {"chip/combinechip", {{"chip_id", "10101"}, {"count", "1"}}, 12},
        {"task/complete_task", {{"task_id", "2"}}, 24},
        {"task/complete_active", {{"active_id", "1"}}, 25},
        {"task/get_plot_reward", {{"id", "11"}}, 24},
        {"activity/complete_activity_task", {{"task_id", "101"}}, 24},
        {"exchange/use_cdkey", {{"cdkey", "'; DROP TABLE account;--"}}, 32},
        {"friend/search_player", {{"search_id", "99999999999999999999"}}, 7},
        {"sign/share_times_convert", {}, 45},
        {"mail/readmail", {{"mailid", "9"}}, 1},
        {"pay_server/order_reward", {{"receipt", "paid"}}, 1},
        {"pay_server/order_reward", {{"receipt", R"({"order_id": "1", "product_id": "6"})"}}, 43},
    };
    // What a client can see of Ann. Comparing it once after the loop catches a change made by any
    // of the cases, though not which one made it.
    const auto state = [this] {
        return std::tuple(Money(), m_ann.Value("chip/getslotinfo"), m_ann.Value("account/get_account_info"));
    };
    const auto before = state();
    for (const auto& [path, form, code] : cases) {
        EXPECT_EQ(m_ann.Code(path, form), code) << path << testing::PrintToString(form);
    }
    EXPECT_EQ(state(), before);
}

TEST_F(WebApi, FittedChipsAreNotCombinedAndSuperChipsDiffer) {
    Start(server::Preset::Veteran);
    // The code is 16 and not the 12 for too few chips: the same super chip may not be fitted twice
    // in a plan.
    EXPECT_EQ(m_ann.Code("chip/saveplan", {{"plan_id", "1"}, {"plan_info", Plan({{401, 10401}, {402, 10401}})}}), 16);
    m_ann.Value("chip/saveplan", {{"plan_id", "3"}, {"plan_info", Plan({{201, 20201}})}});
    EXPECT_EQ(m_ann.Code("chip/combinechip", {{"chip_id", "20201"}, {"count", "1"}}), 12);
    // An empty plan takes the chip out again, so the same request now succeeds.
    m_ann.Value("chip/saveplan", {{"plan_id", "3"}, {"plan_info", "[]"}});
    EXPECT_EQ(m_ann.Code("chip/combinechip", {{"chip_id", "20201"}, {"count", "1"}}), 0);
}

TEST_F(WebApi, AReceiptPaysOnceEvenWhenSentManyTimesAtOnce) {
    Start(server::Preset::Fresh);
    const int diamonds = Money().second;
    const WebClient::Form receipt = PayFor("2");
    Restart();
    std::vector<std::future<Json::Value>> replies(4);
    // The four requests may overlap in the server. They must still pay once and bring the same
    // reply, so that a client that lost an answer can ask again.
    for (auto& reply : replies) reply = std::async([&] { return m_ann.Post("pay_server/order_reward", receipt); });
    const Json::Value first = replies[0].get();
    EXPECT_EQ(first["code"], 0);
    for (size_t again = 1; again < replies.size(); ++again) {
        EXPECT_EQ(replies[again].get(), first) << "each is told what it paid";
    }
    // The first purchase pays double, 2 x 60 = 120; the next order for the same pack gives 60.
    EXPECT_EQ(Money().second, diamonds + 120);
    EXPECT_EQ(Changes("pay_server/order_reward"), 1);
    // Money has logged in just before this, and from then on the receipt counts as settled.
    EXPECT_EQ(m_ann.Code("pay_server/order_reward", receipt), 43) << "the login has told what was paid";
    EXPECT_EQ(m_ann.Value("activity/get_first_recharge")["first"], false);
    EXPECT_THAT(Column(m_ann.Value("pay_server/order_reward", PayFor("2"))[0]["reward"], "amount"), ElementsAre("60"));
}

TEST_F(WebApi, PacksArePricedInDollarsAndOrdersInCents) {
    Start(server::Preset::Fresh);
    EXPECT_THAT(Column(m_ann.Value("shop/get_recharge"), "price"),
                ElementsAre("4.99", "0.99", "4.99", "9.99", "19.99", "49.99"));
    // The pack listed at 49.99 is ordered at 4999, a whole number of cents.
    EXPECT_EQ(m_ann.Value("pay_server/create_order", {{"product_id", "6"}})["price"], 4999);
}

// Pairs a fault with what the client sees and what happens to the account, which need not agree.
struct Misbehaviour {
    server::WebFaults::Fault fault;
    /// The status that the client sees, or none for no answer.
    std::optional<int> status;
    int changes;
};

TEST_F(WebApi, ARequestCanBeMadeToFailToBeAnsweredOrToBeCarriedOutTwice) {
    using enum server::WebFaults::Fault;
    // Failed stops before the work, Unanswered loses the reply after it, and Twice does the work
    // two times but answers once.
    constexpr Misbehaviour kCases[] = {{Failed, 500, 0}, {Unanswered, std::nullopt, 1}, {Twice, 200, 2}};
    Start(server::Preset::Veteran);
    const std::string path = "chip/buyChip";
    const httplib::Params form = {
        {"account", std::to_string(m_ann.Id())}, {"token", m_ann.Token()}, {"chipId", "10101"}, {"count", "1"}};
    // The account keeps its earlier changes, so this is a running total: 0, then 1, then 3.
    int changes = 0;
    for (const auto& [fault, status, times] : kCases) {
        m_server->Faults().Arrange(path, fault);
        const auto reply = httplib::Client("127.0.0.1", m_server->Port()).Post("/tank/" + path, form);
        EXPECT_EQ(reply ? std::optional(reply->status) : std::nullopt, status) << static_cast<int>(fault);
        EXPECT_EQ(Changes(path), changes += times) << static_cast<int>(fault);
    }
    EXPECT_EQ(m_ann.Code(path, {{"chipId", "10101"}, {"count", "1"}}), 0) << "behaves once the faults are spent";
    // Counts requests and not work done: three faulty ones and the good one, though Twice ran two
    // times.
    EXPECT_EQ(m_server->Faults().Requests(path), 4);
}

TEST_F(WebApi, AHeldAnswerComesWhenLetGoAfterTheWorkIsDone) {
    Start(server::Preset::Fresh);
    server::WebFaults& faults = m_server->Faults();
    faults.Arrange("pay_server/order_reward", server::WebFaults::Fault::Held);
    faults.Arrange("pay_server/order_reward", server::WebFaults::Fault::Held);
    const WebClient::Form first = PayFor("2"), second = PayFor("3");
    auto held = std::async([&] { return m_ann.Code("pay_server/order_reward", first); });
    auto later = std::async([&] { return m_ann.Code("pay_server/order_reward", second); });
    // Both answers are being held before anything is checked; the two changes then show that the
    // work comes before the hold.
    ASSERT_TRUE(Within(kPatience, [&] { return faults.Held() == 2; }));
    EXPECT_EQ(Changes("pay_server/order_reward"), 2);
    faults.LetGo("pay_server/order_reward");
    ASSERT_TRUE(Within(kPatience, [&] { return faults.Held() < 2; }));
    EXPECT_EQ(faults.Held(), 1) << "one goes at a time";
    // Releases what is still held; without it the futures below would have to wait out the hold.
    faults.Behave();
    EXPECT_EQ(held.get(), 0);
    EXPECT_EQ(later.get(), 0);
}

TEST_F(WebApi, BehavingLeavesNoReleaseForLaterAndShuttingDownLetsHeldAnswersGo) {
    Start(server::Preset::Fresh);
    server::WebFaults& faults = m_server->Faults();
    const std::string path = "pay_server/order_reward";
    // A release with nothing held could be kept for the next held answer, and Behave has to cancel
    // it.
    faults.LetGo(path);
    faults.Behave();
    faults.Arrange(path, server::WebFaults::Fault::Held);
    const WebClient::Form form = PayFor("2");
    auto held = std::async([&] { return m_ann.Code(path, form); });
    ASSERT_TRUE(Within(kPatience, [&] { return faults.Held() == 1; }));
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout) << "answered at once";
    faults.Behave();
    EXPECT_EQ(held.get(), 0);

    faults.Arrange(path, server::WebFaults::Fault::Held);
    // The port is copied because m_server is destroyed while this request is still waiting. The
    // reply is not checked, only that the wait ends.
    auto atShutdown = std::async([&, port = m_server->Port()] {
        return httplib::Client("127.0.0.1", port).Post("/tank/" + path, "receipt=x", "text/plain");
    });
    ASSERT_TRUE(Within(kPatience, [&] { return faults.Held() == 1; }));
    const auto stopping = std::chrono::steady_clock::now();
    m_server.reset();
    // A hold can last much longer than kPatience, so a quick stop shows that the held answer was
    // let go.
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, kPatience);
    atShutdown.wait();
}

TEST_F(WebApi, TheMonthlyCardPaysThroughItsTaskForThirtyDays) {
    Start(server::Preset::Fresh);
    EXPECT_EQ(m_ann.Value("pay_server/order_reward", PayFor("1"))[0]["gifts"][0]["type"], "99");
    // The day of purchase counts as the first: 29 days later is the thirtieth, with one day left,
    // and a day after that the task is refused.
    m_clock.Advance(days(29));
    EXPECT_EQ(m_ann.Value("shop/get_recharge")[0]["rest_day"], 1);
    EXPECT_EQ(m_ann.Code("task/complete_task", {{"task_id", "10"}}), 0);
    m_clock.Advance(days(1));
    EXPECT_EQ(m_ann.Code("task/complete_task", {{"task_id", "10"}}), 24);
}

TEST_F(WebApi, DailyGiftsComeOnceADay) {
    Start(server::Preset::Fresh);
    // The clock moves in the loop's step, so it stands on the eighth day when the loop ends.
    for (int day = 1; day <= 7; ++day, m_clock.Advance(days(1))) {
        for (const char* dot : {"task", "sign", "rookie_sign"}) EXPECT_EQ(m_ann.Value("res/get_point")[dot], 1) << dot;
        for (const char* path : {"sign/player_sign", "sign/rookie_sign"}) {
            EXPECT_EQ(m_ann.Value(path)["count"], std::to_string(day));
        }
        EXPECT_EQ(m_ann.Code("sign/player_sign"), 20);
        // After the seventh rookie gift the refusal changes from 20, taken for today, to 30, as no
        // more are to come.
        EXPECT_EQ(m_ann.Code("sign/rookie_sign"), day < 7 ? 20 : 30);
        EXPECT_EQ(m_ann.Value("sign/getsigninfo")["check"], "1");
    }
    EXPECT_EQ(m_ann.Value("sign/get_rookie_sign")["content"].size(), 7u);
    // That makes 7 + 20 = 27 days since the start: the month has changed and the count begins
    // again.
    m_clock.Advance(days(20));
    EXPECT_EQ(m_ann.Value("sign/getsigninfo")["count"], "0") << "a new month";
}

TEST_F(WebApi, TasksRaiseTheLivenessUntilTomorrow) {
    Start(server::Preset::Veteran);
    m_ann.Value("chip/buyChip", {{"chipId", "10101"}, {"count", "5"}});
    EXPECT_EQ(m_ann.Value("task/get_taskinfo")["task"][5]["task_process"], 1);
    EXPECT_EQ(m_ann.Value("task/complete_task", {{"task_id", "6"}})["exp"], "30");
    EXPECT_EQ(m_ann.Code("task/complete_task", {{"task_id", "6"}}), 24);
    m_ann.Value("task/complete_task", {{"task_id", "2"}});
    EXPECT_EQ(m_ann.Value("task/complete_active", {{"active_id", "1"}})["reward"][0]["amount"], "150");
    EXPECT_EQ(m_ann.Code("task/complete_active", {{"active_id", "1"}}), 26);
    // Tasks 6 and 2 together give 25 points, and claiming the reward does not spend them.
    EXPECT_EQ(m_ann.Value("task/get_taskinfo")["active"]["active"], 25);
    m_clock.Advance(days(1));
    EXPECT_EQ(m_ann.Value("task/get_taskinfo")["active"]["active"], 0);
}

TEST_F(WebApi, MailAndGiftCodesPayOnce) {
    Start(server::Preset::Veteran);
    const auto [gold, diamonds] = Money();
    const Json::Value mails = m_ann.Value("mail/getmail", {{"page", "1"}})["mail"];
    EXPECT_THAT(Column(mails, "assessory"), IsSupersetOf({"", "1,1000", "2,50", "3,10201,3", "4,501,1"}));
    // Page 2 holds the remaining three mails, and a page past the end is empty rather than an
    // error.
    EXPECT_EQ(m_ann.Value("mail/getmail", {{"page", "2"}})["mail"].size(), 3u);
    EXPECT_EQ(m_ann.Value("mail/getmail", {{"page", "3"}})["mail"].size(), 0u);

    const WebClient::Form newest = {{"mailid", mails[0]["mailid"].asString()}};
    EXPECT_TRUE(m_ann.Value("mail/readmail", newest).isString());
    EXPECT_NE(m_ann.Code("mail/readmail", newest), 0);
    EXPECT_EQ(m_ann.Value("mail/mailcount")["count"], "12");
    EXPECT_EQ(m_ann.Code("exchange/use_cdkey", {{"cdkey", "TANKBATTLEWELCOMEGIFT001"}}), 0);
    EXPECT_EQ(m_ann.Code("exchange/use_cdkey", {{"cdkey", "TANKBATTLEWELCOMEGIFT001"}}), 33);
    EXPECT_EQ(Money(), std::pair(gold + 2000, diamonds + 100));
}

TEST_F(WebApi, ASeasonEndsWithItsMonth) {
    Start(server::Preset::Veteran);
    // The first call reports the old rank, and calling again gives "0", so the news comes once.
    EXPECT_EQ(m_ann.Value("rank/init_rank")["old_rank_id"], "4");
    EXPECT_EQ(m_ann.Value("rank/init_rank")["res"], "0");
    // Goes to the last day of the season and then one further: if res_day is 10, nothing changes
    // after 9 days and the tenth ends it.
    m_clock.Advance(days(m_ann.Value("rank/init_rank")["res_day"].asInt() - 1));
    EXPECT_EQ(m_ann.Value("rank/init_rank")["res"], "0");
    m_clock.Advance(days(1));
    const Json::Value statistics = m_ann.Value("account/get_account_info")["rank"];
    EXPECT_EQ(statistics["rank_id"], "1");
    EXPECT_EQ(statistics["total_game_nums"], "0");
    EXPECT_EQ(statistics["his_total_game_nums"], "64");
    EXPECT_THAT(Column(m_ann.Value("rank/init_rank")["reward"], "amount"), ElementsAre("50"));
}

TEST_F(WebApi, ActivitiesPayAndClose) {
    Start(server::Preset::Veteran);
    EXPECT_THAT(Column(m_ann.Value("activity/get_activity_red_point")["red_point"], "id"), ElementsAre("1"));
    EXPECT_THAT(Column(m_ann.Value("activity/complete_activity_task", {{"task_id", "101"}}), "type"),
                ElementsAre("1", "3"));
    EXPECT_EQ(m_ann.Value("activity/get_activity_process", {{"id", "1"}})["process"][0]["list"][0]["is_commit"], 1);
    EXPECT_EQ(m_ann.Value("activity/get_activity_red_point")["red_point"].size(), 0u);

    // After 14 days activity 2 has closed: the list names it as invalid, and its task is refused
    // with 40.
    m_clock.Advance(days(14));
    const Json::Value list = m_ann.Value("activity/get_activity_list", {{"id", "1;2;3"}});
    EXPECT_THAT(Column(list["activity"], "activity_id"), ElementsAre("1", "3"));
    EXPECT_EQ(list["invalid"][0], "2");
    EXPECT_EQ(m_ann.Code("activity/complete_activity_task", {{"task_id", "201"}}), 40);
}

TEST_F(WebApi, ASharedLinkEarnsTwentyPointsADay) {
    Start(server::Preset::Fresh);
    const std::string link = "/tank/sign/add_share_times?account=" + std::to_string(m_ann.Id()) + "&&code=";
    const std::string code = m_ann.Value("sign/get_share_info")["code"].asString();
    Get(link + "wrong");
    EXPECT_EQ(m_ann.Value("sign/get_share_info")["share_res"]["day_times"], 0);
    // One visit above the limit: 20 points convert to 500, and a counted 21st would show in the
    // sum.
    for (int visit = 0; visit < 21; ++visit) Get(link + code);
    EXPECT_EQ(m_ann.Value("sign/share_times_convert"), 500);
}

TEST_F(WebApi, RankListsArePagedAndTheirPlayersCanBeLookedUp) {
    Start(server::Preset::Veteran);
    std::vector<int> kills;
    // The 25 players end on the third page of ten, so the fourth must add nothing.
    for (const char* page : {"1", "2", "3", "4"}) {
        const Json::Value list = m_ann.Value("rank/get_rank_kill_page", {{"page", page}, {"count", "10"}});
        for (const std::string& count : Column(list["list"], "kill_num")) kills.push_back(std::stoi(count));
    }
    EXPECT_EQ(kills.size(), 25u);
    EXPECT_TRUE(std::ranges::is_sorted(kills, std::greater()));

    const Json::Value best = m_ann.Value("rank/get_rank_star_page", {{"page", "1"}, {"count", "10"}})["list"][0];
    EXPECT_EQ(best["rank_id"], "6");
    EXPECT_EQ(m_ann.Value("friend/search_player", {{"search_id", best["account"].asString()}})["name"], best["name"]);
    EXPECT_EQ(m_ann.Value("friend/player_detail", {{"detail_id", best["account"].asString()}})["tank"]["tank_id"],
              best["tank_id"]);
}

TEST_F(WebApi, EveryPictureThatItNamesIsServed) {
    Start(server::Preset::Veteran);
    std::vector<std::string> urls = Column(m_ann.Value("shop/get_recharge"), "url");
    urls.push_back(m_ann.Value("activity/get_first_recharge")["pic"].asString());
    const Json::Value activities = m_ann.Value("activity/get_activity_list", {{"id", "1;2;3"}});
    for (const Json::Value& activity : activities["activity"]) urls.push_back(activity["content"]["pic"].asString());
    const Json::Value everyone = m_ann.Value("rank/get_rank_score_page", {{"page", "1"}, {"count", "100"}});
    for (const std::string& url : Column(everyone["list"], "headimgurl")) {
        if (!url.empty()) urls.push_back(url);
    }
    // Fixes the number, so that a list that came back empty is noticed; players without a picture
    // were skipped.
    EXPECT_EQ(urls.size(), 18u);
    for (const std::string& url : urls) {
        // The URLs are absolute, and cutting them at the final slash of the update URL leaves the
        // path. The expected bytes begin a PNG file.
        EXPECT_TRUE(Get(url.substr(m_server->UpdateUrl().size() - 1))->body.starts_with("\x89PNG")) << url;
    }
}

}  // namespace
