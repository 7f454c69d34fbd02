/*
 * Plays the shop, the garage and the chip scene as a player would, by taps and pushed events,
 * against a scripted web API. A test scripts a reply, takes the steps that send the request, and
 * then compares the posted forms, the words on screen and the holdings in the global game data.
 * The fixture seeds those holdings, so the numbers in the tests rest on its starting values. The
 * receipt tests use the store of waiting receipts instead, where the order of keeping, sending and
 * changing the account decides the outcome.
 */
#include "Module/Common/Receipts.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IStoreManager.h"
#include "Module/Interface/IUILogin.h"
#include "Module/Interface/IUIStore.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "tests/Classes/support/FakeWebApi.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kBuyTank[] = "/tank/picktank/buyTank";
constexpr char kBuySkin[] = "/tank/picktank/buySkin";
constexpr char kBuyChip[] = "/tank/chip/buyChip";
constexpr char kExchange[] = "/tank/exchange/convert";
constexpr char kUnlock[] = "/tank/chip/unlockslot";
constexpr char kSave[] = "/tank/chip/saveplan";
constexpr char kCombine[] = "/tank/chip/combinechip";
constexpr char kRedeem[] = "/tank/pay_server/order_reward";

constexpr int kHull = 10101;
constexpr int kMoney = 5000;

/// The shop, the garage and the chips, against a web API that says what the test wants.
class Shop : public test::GameTest {
protected:
    // The base set-up goes first, since the web API is built on the fixture and the rest writes
    // into the global game data. The tests count on these values: 5000 of each currency, seven
    // hull chips, 102 as the slot still to be unlocked, and 401 and 402 open for the super chips.
    // Plan 2 exists so that a test can leave plan 1 for another page.
    void SetUp() override {
        GameTest::SetUp();
        m_web.emplace(*this);
        Account().account = 7;
        Account().token = "key";
        Account().level = 6;
        Account().gold = Account().diamond = kMoney;
        g_gamedata->GetAccountTanks().AddTank(101, kOwnedForGood);
        g_gamedata->GetChipPack().AddChip(kHull, 7);
        g_gamedata->GetUnlockedSlotInfo() = {.unlocked = {101, 401, 402}, .unlockable = {102}};
        for (const int plan : {1, 2}) g_gamedata->GetPlanSlots().AddPlan(plan, {});
    }

    static AccountInfo& Account() { return g_gamedata->GetAccountInfo(); }

    /// Enters the scene anew, and presses these.
    void Visit(const char* scene, std::initializer_list<const char*> paths = {}) {
        Enter(scene);
        Press(paths);
    }

    // A missing node and a node that is no text both end as "(not shown)", because the cast of a
    // null pointer gives null again. The refusal table can therefore expect silence as an ordinary
    // string.
    std::string Words(const char* path) {
        const auto* text = dynamic_cast<engine::Text*>(FindShown(path));
        return text ? text->text() : "(not shown)";
    }

    /// The shelf's first item is the hull chip.
    void OpenBuyBox() {
        Visit("store", {"btn_chip"});
        // The point {40, 40} is local to the button and is turned into world coordinates, so the
        // tap still lands when the layout moves the shelf.
        TapAt(FindShown("lsv_shop")->children().at(0)->find("pnl_shopitem/btn_buyshop")->toWorld({40, 40}));
    }

    // The slot is chosen first, as the chip event carries no slot of its own.
    void Fit(int slot, int chip) {
        g_core->PushEvent(EVENT_CHIP_SELECT_SLOT, slot);
        g_core->PushEvent(EVENT_CHIP_CLICK_CHIP, chip);
    }

    /// Does what a player does to have this request sent.
    void Cause(std::string_view path) {
        // As the parameter is a string_view, == compares the characters and not the addresses of
        // the constants.
        if (path == kBuyTank) return Visit("tanks", {"btn_next_tank", "btn_buy_tank", "btn_yes"});
        if (path == kExchange) return Visit("tanks", {"btn_add_gold", "btn_convertten"});
        if (path == kUnlock) return Visit("chip", {"102", "btn_yes"});
        if (path == kSave) return Visit("chip", {"101", "lsv_chips/pnl_chip_item", "btn_save"});
        if (path == kCombine) return Visit("chip", {"btn_chip_combine", "btn_combine_all"});
        if (path == kBuyChip) {
            OpenBuyBox();
            return Press({"btn_buycomfirm"});
        }
        // Whatever path was not matched above ends here and buys skin 12. A new path needs its own
        // branch before this point, or it would quietly test the skin purchase.
        Visit("tanks");
        g_core->PushEvent(EVENT_TANKS_BUY_SKIN, *g_config->GetAllSkinInfo().GetSkinById(12));
        Press({"btn_yes"});
    }

    // Held in an optional because it takes the fixture itself and can be built only after the base
    // set-up has run.
    std::optional<test::FakeWebApi> m_web;
};

TEST_F(Shop, EveryRefusalIsExplainedAndChangesNothing) {
    constexpr const char* kGetGold = "Insufficient coins, whether you need to get some?";
    constexpr const char* kGetDiamonds = "Insufficient diamond, do you want to recharge?";
    constexpr const char* kSilence = "(not shown)";
    // Each row holds the request, the refusal code, and the title and words of the box that must
    // follow. The same code can read differently by request: 17 explains itself for a skin but
    // shows no box for a tank, and 8 is a plain message for a skin but an offer to get coins for a
    // chip.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {kBuyTank, 3, "purchase the tank", "Token error"},
        {kBuyTank, 8, "purchase the tank", "Insufficient coins"},
        {kBuyTank, 19, "purchase the tank", "Insufficient diamond"},
        {kBuyTank, 9, "purchase the tank", "The tank owned"},
        {kBuyTank, 17, kSilence, kSilence},
        {kBuySkin, 3, "Purchase this skin", "Token error"},
        {kBuySkin, 8, "Purchase this skin", "Insufficient coins"},
        {kBuySkin, 19, "Purchase this skin", "Insufficient diamond"},
        {kBuySkin, 17, "Purchase this skin", "This skin has been possessed"},
        {kBuySkin, 35, "Purchase this skin", "You haven't owned this tank, so you can't buy the coating"},
        {kBuyChip, 3, "Note", "Token error"},
        {kBuyChip, 8, "Insufficient coins", kGetGold},
        {kBuyChip, 19, "Insufficient diamond", kGetDiamonds},
        {kExchange, 19, "Note", kGetDiamonds},
        {kExchange, 3, kSilence, kSilence},
        {kUnlock, 3, "Slot unlocked", "Token error"},
        {kUnlock, 13, "Slot unlocked", "This slot has been unlocked."},
        {kUnlock, 14, "Slot unlocked", "Please unlock front slot first"},
        {kUnlock, 19, "Slot unlocked", kGetDiamonds},
        {kSave, 3, "Saving solution", "Token error"},
        {kSave, 10, "Saving solution", "There's unlocked slots"},
        {kSave, 11, "Saving solution", "The chip dosen't match the slot"},
        {kSave, 12, "Saving solution", "Insufficient chips"},
        {kSave, 16, "Saving solution", "The duplication of super chip type"},
        {kCombine, 3, "Chip combination", "Token error"},
        {kCombine, 15, "Chip combination", "The chip has been the highest one, unable to combine"},
        {kCombine, 12, "Chip combination", "Insufficient chips"},
        {kCombine, 8, "Chip combination", kGetGold},
    };
    // The tuple copies its values, so a snapshot doesn't follow later changes of the game data.
    // Tanks and skins are compared by number only, chips, slots and plans by content.
    const auto holdings = [] {
        const AccountTanks& held = g_gamedata->GetAccountTanks();
        return std::tuple(Account().gold, Account().diamond, held.tanks.size(), held.skins.size(),
                          g_gamedata->GetChipPack().chips, g_gamedata->GetUnlockedSlotInfo().unlocked,
                          g_gamedata->GetPlanSlots().slots);
    };
    // Taken once, before the loop: a holding changed by one case also fails the cases after it, so
    // the first failure in the log is the one to look at.
    const auto before = holdings();
    for (const auto& [path, code, title, words] : cases) {
        SCOPED_TRACE(tools::Format("%s: %d", path, code));
        // Several cases share a path and their posts add up, so the count is compared with the one
        // before this case. Exactly one more also shows that a refused request, unlike a lost one,
        // isn't repeated.
        const size_t posted = m_web->Posts(path).size();
        m_web->Refuse(path, code);
        Cause(path);
        EXPECT_EQ(m_web->Posts(path).size(), posted + 1);
        EXPECT_EQ(Words("pnl_box/txt_title"), title);
        EXPECT_EQ(Words("pnl_box/txt_word"), words);
        EXPECT_EQ(holdings(), before);
    }
}

TEST_F(Shop, ALostRequestIsSentAgainButATankIsAskedForFirst) {
    // The forms are compared as whole strings, so the order of the fields counts as well as their
    // values.
    const std::pair<const char*, const char*> cases[] = {
        {kBuySkin, "account=7&token=key&skinId=12"},
        {kBuyChip, "account=7&count=1&chipId=10101&token=key"},
        {kExchange, "account=7&count=10&token=key"},
        {kUnlock, "account=7&slot_id=102&token=key"},
        {kCombine, "account=7&chip_id=10101&count=2&token=key"},
    };
    for (const auto& [path, form] : cases) {
        m_web->Fail(path);
        Cause(path);
        // The first post is lost and the second is its repeat with the same form. A third one
        // would fail the match too.
        EXPECT_THAT(m_web->Posts(path), ElementsAre(form, form));
    }

    // Here one post is expected and the question about the 1500 coins is on screen again, so a
    // second purchase needs another yes from the player.
    m_web->Fail(kBuyTank);
    Cause(kBuyTank);
    EXPECT_THAT(m_web->Posts(kBuyTank), ElementsAre("account=7&token=key&tankId=201"));
    EXPECT_TRUE(Shows("Whether to spend 1500 Coins to unlock the tank"));
}

TEST_F(Shop, AReceiptIsKeptUntilTheServerHasJudgedIt) {
    // The flag says whether the receipt must still be waiting after the reply. A page that isn't
    // JSON, a code sent as a string and code 3 keep it; the numeric codes 43 and 0 end it.
    const std::pair<const char*, bool> cases[] = {
        {"<html>Gateway</html>", true}, {R"({"code": "0"})", true}, {R"({"code": 3})", true},
        {R"({"code": 43})", false},     {R"({"code": 0})", false},
    };
    // The second receipt has the same buyer, which shows that a verdict removes just the receipt
    // it was given for.
    const game::receipts::Receipt paid{7, "paid"}, other{7, "another"};
    Visit("store");
    for (const auto& [reply, kept] : cases) {
        // After a case that kept it, this receipt is already waiting. The list is still expected
        // to hold it once, so keeping it again must not add a copy.
        game::receipts::Keep(paid);
        game::receipts::Keep(other);
        m_web->AnswerRaw(kRedeem, reply);
        g_uistore->IAPSuccessResponse("paid");
        Settle();
        const std::vector<game::receipts::Receipt> left = kept ? std::vector{paid, other} : std::vector{other};
        EXPECT_EQ(game::receipts::Waiting(), left) << reply;
        // Without this, a case that removes the first receipt would leave the second at the head
        // of the list, and a later case that keeps both would find them in the wrong order.
        game::receipts::Drop(other);
    }
}

TEST_F(Shop, AReceiptGoesOutOnceAtATimeAndOnlyForItsOwnAccount) {
    game::receipts::Keep({7, "mine"});
    game::receipts::Keep({8, "another's"});
    Visit("store");
    m_web->Fail(kRedeem);
    // Account 7 is logged in. The first call posts, the second is held back because its buyer is
    // account 8, and the third because the same receipt is still on its way.
    for (const char* receipt : {"mine", "another's", "mine"}) g_uistore->IAPSuccessResponse(receipt);
    Settle();
    EXPECT_THAT(m_web->Posts(kRedeem), ElementsAre(testing::HasSubstr("receipt=mine")));
    // The failed transfer didn't repeat by itself, as the single post above shows. It only freed
    // the receipt, so that handing it over again makes the second post.
    g_uistore->IAPSuccessResponse("mine");
    Settle();
    EXPECT_THAT(m_web->Posts(kRedeem), testing::SizeIs(2)) << "once its transfer failed it goes again";
}

TEST_F(Shop, AReceiptOfNoKnownBuyerWaitsThroughRefusalsForItsOwnAccount) {
    // Account 0 stands for a buyer who isn't known. For such a receipt code 43 may just mean that
    // the wrong account asked, so it stays, whereas the same code removes a receipt with a known
    // buyer.
    game::receipts::Keep({0, "whose"});
    Visit("store");
    m_web->Refuse(kRedeem, 43);
    // The second round must not post: one refusal holds for the rest of this login.
    for (int post = 0; post < 2; ++post) {
        g_uistore->IAPSuccessResponse("whose");
        Settle();
    }
    EXPECT_THAT(m_web->Posts(kRedeem), testing::SizeIs(1)) << "refused once in this login";
    EXPECT_THAT(game::receipts::Waiting(), ElementsAre(game::receipts::Receipt{0, "whose"}));

    // Another account makes the receipt eligible again. An empty list of orders is still a
    // successful answer and ends the wait.
    Account().account = 8;
    m_web->Answer(kRedeem, "[]");
    g_uistore->IAPSuccessResponse("whose");
    Settle();
    EXPECT_THAT(m_web->Posts(kRedeem), ElementsAre(HasSubstr("account=7"), HasSubstr("account=8")));
    EXPECT_THAT(game::receipts::Waiting(), IsEmpty()) << "paid to its own account";
}

TEST_F(Shop, AnOrderAnsweredAgainInTheLoginPaysOutOnce) {
    m_web->Answer(kRedeem, R"([{"order_id": "o1", "reward": [{"type": "1", "amount": "100", "param": "0",
                                "param_res": "0", "is_full": "0", "convert_gold": "0"}]}])");
    Visit("store");
    // As the platform may hand the receipt over again after its answer.
    for (int handedOver = 0; handedOver < 2; ++handedOver) {
        // The first answer has removed the receipt, so it is kept anew before the second round.
        game::receipts::Keep({7, "paid"});
        g_uistore->IAPSuccessResponse("paid");
        Settle();
    }
    EXPECT_THAT(m_web->Posts(kRedeem), testing::SizeIs(2));
    // Both posts are answered with order o1 and its 100 coins, yet the balance is 5100 and not
    // 5200.
    EXPECT_EQ(Account().gold, kMoney + 100);
    EXPECT_THAT(g_uistore->getStoreReward(), IsEmpty());
    EXPECT_THAT(game::receipts::Waiting(), IsEmpty());
}

TEST_F(Shop, TheSingleReceiptOfAnEarlierVersionWaitsAsTheLastAccountsOwn) {
    // At launch, before the login of another account rewrites whose the last login was.
    Account().account = 0;
    engine::settings().setText(game::kAccountSetting, "7");
    engine::settings().setText(game::kReceiptSetting, "paid before");
    // The owner is taken from the account setting at this moment. It must run before the setting
    // becomes 8, or the receipt of account 7 would pass to the wrong player.
    game::receipts::TakeInEarlierReceipt();
    engine::settings().setText(game::kAccountSetting, "8");
    Account().account = 8;
    EXPECT_THAT(game::receipts::Waiting(), ElementsAre(game::receipts::Receipt{7, "paid before"}));
    // The old setting is emptied by the move, and keeping the same receipt once more below leaves
    // a single entry.
    EXPECT_EQ(engine::settings().text(game::kReceiptSetting), "");
    game::receipts::Keep({7, "paid before"});
    EXPECT_THAT(game::receipts::Waiting(), testing::SizeIs(1));
}

TEST_F(Shop, AHeldButtonCountsOnAndChipsArriveAsOrdered) {
    OpenBuyBox();
    // This finger goes down and isn't lifted, so the button goes on repeating for the rest of the
    // test.
    engine::input().touchDown(1, FindShown("btn_add")->toWorld({40, 40}));
    Run(250);
    ASSERT_EQ(Words("txt_buynum"), "4");

    // The finger stays, so the box counts on while the order is under way.
    m_web->Answer(kBuyChip, R"({"item_id": "10101", "count": "1", "gold": "4200", "diamond": "5000"})");
    Tap("btn_buycomfirm");
    m_clock.Advance(std::chrono::milliseconds(100));
    Settle();
    // Four chips were ordered at 200 each, which fits the reply's balance: 5000 - 800 = 4200. The
    // stock grows by those four, neither by the reply's count of 1 nor by what the box has counted
    // to meanwhile.
    EXPECT_EQ(g_gamedata->GetChipPack().GetChipCount(kHull), 7 + 4);
    Run(10'000);
    // Ten seconds are ample to reach the upper limit of 99, where the count stays. The price
    // follows it: 99 * 200 = 19800.
    EXPECT_EQ(Words("txt_buynum"), "99");
    EXPECT_EQ(Words("pnl_center_confirm/txt_price"), "19800");
}

TEST_F(Shop, OnlyARunningDiscountChangesAPrice) {
    Visit("store");
    // The server tick is in milliseconds, while the offers give their begin and end in seconds.
    const long long now = g_gamedata->GetServerTick() / 1000;
    const auto offer = [](int goods, int cost, long long begin, long long end) {
        return tools::Format(R"({"id": "%d", "cost": "%d", "discount_icon": "", "begin": "%lld", "end": "%lld"})",
                             goods, cost, begin, end);
    };
    // Four of the five offers must have no effect: 202 starts in a minute, 204 ends at this very
    // second, 999 matches no item on the shelf, and 205 has no period. Only 203 is running, with
    // 2100. The ignored ones cost 1, so a wrongly applied one would stand out among the prices.
    m_web->Answer("/tank/shop/get_discount",
                  tools::Format(R"([%s, %s, %s, %s, {"id": "205", "cost": "1"}])",
                                offer(202, 1, now + 60, now + 90).c_str(), offer(204, 1, now - 60, now).c_str(),
                                offer(999, 1, 0, now + 60).c_str(), offer(203, 2100, 0, now + 60).c_str()));
    g_core->PushEvent(EVENT_REQUEST_GET_DISCOUNT);
    Settle();

    // The scene is entered again after the offers have arrived, so that the shelf is built with
    // them.
    Visit("store");
    std::vector<std::string> prices;
    // The shelf is a list of rows, each with its items, so the prices are gathered row by row into
    // one flat list.
    for (const engine::Node* line : FindShown("lsv_shop")->children()) {
        for (const engine::Node* item : line->children()) {
            prices.push_back(game::Find<engine::Text>(item, "btn_buyshop/txt_price")->text());
        }
    }
    EXPECT_THAT(prices, ElementsAre("2100", "1500", "280", "360"));
    EXPECT_EQ(Words("txt_discount"), "Discount 7 for a limited time");
}

// The tanks stand in lower rows than the packs, whose rows would otherwise overlap after that page.
TEST_F(Shop, PacksStandInRowsOfTheirOwnHeight) {
    std::string packs;
    for (int id = 1; id <= 6; ++id) {
        packs += tools::Format(R"(%s{"id": "%d", "name": "Pack", "url": "", "price": "0.99", "diamond": "60",
                                  "first_add": "6", "type": "1", "is_first": 0})",
                               packs.empty() ? "" : ",", id);
    }
    m_web->Answer("/tank/shop/get_recharge", "[" + packs + "]");
    Visit("store", {"btn_tank", "btn_recharge"});
    const auto& lines = FindShown("lsv_shop")->children();
    // With a single row the height check below would say nothing about overlapping, so six packs
    // must fill more than one.
    ASSERT_GT(lines.size(), 1u);
    for (const engine::Node* line : lines) EXPECT_GE(line->size().height, line->children().at(0)->size().height);
}

TEST_F(Shop, NoPacksLeaveOneEmptyRow) {
    m_web->Answer("/tank/shop/get_recharge", "[]");
    Visit("store", {"btn_recharge"});
    const auto& lines = FindShown("lsv_shop")->children();
    // An empty list still yields one row, but one without items. Code that walks the rows must not
    // count on a first item.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines.front()->children().empty());
}

TEST_F(Shop, TheExactPriceIsEnoughAndLessOffersMore) {
    // The tank costs 1500. With exactly that much the purchase is offered, and with 1499 the same
    // button leads to the exchange.
    Account().gold = 1500;
    Visit("tanks", {"btn_next_tank", "btn_buy_tank"});
    EXPECT_TRUE(Shows("Whether to spend 1500 Coins"));
    Account().gold = 1499;
    Account().diamond = 9;
    // This closes the first question, asks for the tank again, accepts the offer to get coins,
    // picks the single exchange, which 9 diamonds don't cover, and agrees to recharge.
    Press({"btn_no", "btn_buy_tank", "btn_yes", "btn_convertone", "btn_yes"});
    EXPECT_TRUE(RunUntil([&] { return !m_web->Posts("/tank/shop/get_recharge").empty(); }));
    EXPECT_TRUE(game::InScene("store"));
    EXPECT_FALSE(FindShown("pnl_goldexchange"));
    // Both shortages are found before a request is made, so neither the tank nor the exchange
    // reaches the server.
    EXPECT_TRUE(m_web->Posts(kBuyTank).empty() && m_web->Posts(kExchange).empty());
}

TEST_F(Shop, APlanTakesEachSuperChipOnceAndIsDroppedOnlyWhenAsked) {
    g_gamedata->GetChipPack().AddChip(10401, 1);
    g_gamedata->GetChipPack().AddChip(20401, 1);
    // Nothing has been fitted yet, so saving sends no request.
    Visit("chip", {"btn_save"});
    EXPECT_TRUE(m_web->Posts(kSave).empty());

    // The two chips differ in id and go to different slots, but they count as the same super chip,
    // so the second is turned down.
    Fit(401, 10401);
    Fit(402, 20401);
    EXPECT_TRUE(Shows("The same super chip can't be installed again!"));
    Press({"btn_yes"});
    // Plan 1 holds an unsaved chip, so leaving its page asks first. After the no, coming back must
    // not show that chip's effect.
    g_core->PushEvent(EVENT_CHIP_SELECT_PAGE, 2);
    EXPECT_TRUE(Shows("Whether to save the chip solution?"));
    Press({"btn_no"});
    g_core->PushEvent(EVENT_CHIP_SELECT_PAGE, 1);
    EXPECT_FALSE(Shows("Level II capability"));
}

TEST_F(Shop, TextsOfTablesAndLayoutsAreNoFormats) {
    // The description mixes one real placeholder with two sequences that printf would act on. Only
    // the number may be filled in, so "+%.0f" becomes "+20" while "%n" and "%s" stay as plain
    // characters.
    const_cast<oChipConfig*>(g_config->GetAllChipInfo().GetChip(kHull))->combine_desc = "%n HP +%.0f %s";
    Visit("chip");
    Fit(101, kHull);
    EXPECT_EQ(Words("lsv_info/pnl_info_item_normal/txt_desc"), "%n HP +20 %s");

    // The text is set before the panel is opened, since the rows of the list carry it over. Its
    // "%d" becomes 200 and its "%n" is left alone.
    game::SetText(game::CurrentRoot(), "pnl_combine_item/txt_cost_all", "%n%d");
    Press({"btn_chip_combine", "btn_no"});
    EXPECT_EQ(Words("lsv_combine/pnl_combine_item/txt_cost_all"), "%n200");
}

}  // namespace
