/*
 * Plays purchases through the game's own screens, kills the process with SIGKILL, then starts
 * again on the same data and checks that nothing was lost or granted twice. The first start runs
 * in a forked child, and the parent learns its outcome only from how the child ended. The second
 * start runs in the parent, which reaches the child's purchases only through the shared data path.
 * Along the way the amounts on the screen and the goods the game holds are compared with the
 * server's account.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "Module/Common/Receipts.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIStore.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::FindInSight;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ShopFlow : public testing::Test {
protected:
    // Also called by Kill, since a killed process never gets to its own teardown. The run is empty
    // if Start was not called in this process.
    void TearDown() override {
        if (m_run) {
            EXPECT_THAT(m_run->FailedChecks(), IsEmpty());
        }
    }

    // Replaces a run that is still held. Each start gets the same data path, so a later one finds
    // what an earlier one stored there.
    drive::Driver& Start(server::Preset preset) {
        drive::RunOptions options{.data = m_data.Path()};
        options.server.preset = preset;
        drive::LogIn(m_run.emplace(options).Player());
        return m_run->Player();
    }

    /// Plays in a process of its own, on the same data, until the play kills it. It must not have failed by then.
    void StartAndKill(server::Preset preset, const std::function<void(drive::Driver&)>& play) {
        // Output still buffered at the fork would be printed by both processes.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            // The child's expectations are recorded in its own memory, out of the parent's reach.
            // An exception is caught here so that the child cannot carry on into the parent's part
            // of the test.
            EXPECT_NO_THROW(play(Start(preset)));
            std::fflush(stdout);
            // Reached only if the play returned or threw instead of being killed. It skips
            // destructors and the flushing of stdio, hence the flush before it.
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Death by SIGKILL is the child's sign of success; a normal exit with 1 means that a check
        // failed or that Kill was not reached.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first start failed";
    }

    // Must come last in a play. With a failure recorded it returns, so the child ends by _exit(1)
    // and the parent reports it.
    void Kill() {
        TearDown();
        if (!HasFailure()) std::raise(SIGKILL);
    }

    // From a screen with a back button it returns to the lobby first, because the button is looked
    // for there.
    void Open(const char* button, const char* scene) {
        if (m_run->Player().Try("btn_back")) drive::SettleLobby(m_run->Player());
        m_run->Player().Tap(button);
        m_run->Player().Scene(scene);
    }

    void Confirm(const char* words) {
        m_run->Player().See(words);
        m_run->Player().Tap("btn_yes");
    }

    // Gives a marker instead of failing on a missing node, so a comparison shows that the node was
    // absent.
    static std::string Words(std::string_view path) {
        const engine::Node* node = FindInSight(path);
        return node ? drive::WordsOf(*node) : "(not in sight)";
    }

    // Returns the account by value, so a caller may subscript its maps without changing the
    // server.
    server::Account OnServer() {
        return m_run->Server().GetAccounts().Find(g_gamedata->GetAccountInfo().account).value();
    }

    /// The screen shows the server's money, which is this much, and the game holds the server's goods.
    void ExpectInStep(int gold, int diamonds) {
        const server::Account truth = OnServer();
        EXPECT_EQ(std::pair(truth.gold, truth.diamonds), std::pair(gold, diamonds));
        EXPECT_EQ(Words("txt_gold"), std::to_string(gold));
        EXPECT_EQ(Words("txt_diamond"), std::to_string(diamonds));

        server::Holdings tanks, skins;
        for (const auto& [id, tank] : g_gamedata->GetAccountTanks().tanks) tanks[id] = tank.free_times;
        for (const auto& [id, skin] : g_gamedata->GetAccountTanks().skins) skins[id] = skin.free_times;
        EXPECT_EQ(tanks, truth.tanks);
        for (const auto& [id, trials] : truth.skins) {
            // A tank's own coating, whose id ends in 1, needs no owning, and the game hears of it at the next login.
            if (id % 10 == 1) skins.emplace(id, trials);
        }
        EXPECT_EQ(skins, truth.skins);
        // Chips are compared from both sides: this loop finds what the game lacks or miscounts,
        // the next one what the game holds beyond the server's.
        for (const auto& [id, count] : truth.chips) EXPECT_EQ(g_gamedata->GetChipPack().GetChipCount(id), count) << id;
        for (const auto& [id, count] : g_gamedata->GetChipPack().chips)
            EXPECT_EQ(count, server::CountOf(truth.chips, id)) << id;
        EXPECT_THAT(g_gamedata->GetUnlockedSlotInfo().unlocked, testing::UnorderedElementsAreArray(truth.slots));
        for (const auto& [id, plan] : truth.plans) {
            EXPECT_THAT(g_gamedata->GetPlanSlots().slots[id], testing::UnorderedElementsAreArray(plan)) << id;
        }
    }

    static constexpr int kVeteranGold = 20'000;
    static constexpr int kFirstTopUpGold = 2000;
    /// With the reward of his last season.
    static constexpr int kVeteranDiamonds = 2160;

    // Declared before the run, so it is destroyed after it.
    test::TempDir m_data;
    std::optional<drive::GameRun> m_run;
};

TEST_F(ShopFlow, WhatIsBoughtInTheShopAndTheGarageOutlastsARestart) {
    // 20000 - 600 + 5000 + 2000 - 3000 - 4000 = 19400 gold, and below 2160 - 224 - 60 - 100 + 120
    // + 300 = 2196 diamonds.
    constexpr int kGoldLeft = kVeteranGold - 600 + 5000 + kFirstTopUpGold - 3000 - 4000;
    constexpr int kDiamondsLeft = kVeteranDiamonds - 224 - 60 - 100 + 120 + 300;

    StartAndKill(server::Preset::Veteran, [&](drive::Driver& player) {
        // Running totals: each check below changes them by the price or gain of the step just
        // made, so a wrong amount shows at its own step.
        int gold = kVeteranGold, diamonds = kVeteranDiamonds;
        Open("btn_store", "store");
        player.See("Discount 8 for a limited time");
        player.Tap("btn_buyshop");
        Confirm("Whether to spend 224 Diamond to unlock the tank");
        player.Tap("btn_confirm");
        ExpectInStep(gold, diamonds -= 224);
        EXPECT_FALSE(FindInSight("img_discount"));

        player.Tap("btn_skin");
        player.Tap("btn_buyshop");
        Confirm("Purchase this coating");
        player.Tap("btn_confirm");
        ExpectInStep(gold, diamonds -= 60);

        player.Tap("btn_chip");
        player.Tap("btn_buyshop");
        player.Until("three chips", [&] {
            player.Tap("btn_add");
            return Words("txt_buynum") == "3";
        });
        player.Tap("btn_buycomfirm");
        Confirm("Success in purchasing the chip");
        ExpectInStep(gold -= 600, diamonds);
        EXPECT_EQ(Words("txt_getnum"), "12");
        player.Tap("pnl_center_confirm/btn_close");
        EXPECT_EQ(Words("txt_own_num"), "12");

        player.Tap("btn_add_gold");
        player.Tap("btn_convertten");
        Confirm("Exchange successful");
        player.Tap("btn_gold_convert_close");
        ExpectInStep(gold += 5000, diamonds -= 100);

        player.Tap("btn_add_diamond");
        player.Tap("btn_buyshop@2");
        player.Tap("btn_continue");
        player.Scene("store");
        ExpectInStep(gold += kFirstTopUpGold, diamonds += 120);
        player.Tap("btn_buyshop");
        Confirm("Get monthly card 30 days");
        player.Tap("btn_continue");
        // The second payment adds diamonds but no gold: the first top-up's 2000 came only with the
        // pack before.
        ExpectInStep(gold, diamonds += 300);

        Open("btn_tanks", "tanks");
        player.Tap("btn_next_tank");
        player.Tap("btn_next_tank");
        // A coating of a tank not yet owned is refused. The totals checked at the end show that
        // the refusal cost nothing.
        player.Tap("btn_select_skin@2");
        player.Tap("btn_buy_tank");
        Confirm("You need to get the tank first");
        player.Tap("btn_select_skin");
        player.Tap("btn_buy_tank");
        Confirm("Whether to spend 3000 Coins");
        Confirm("Congratulations for getting thanBulldog");
        player.Tap("btn_select_skin@2");
        player.Tap("btn_buy_tank");
        Confirm("Purchase this coating");
        Confirm("Congratulations for getting thanMagma");
        // Covers both garage purchases at once, 3000 for the tank and 4000 for the coating.
        ExpectInStep(kGoldLeft, kDiamondsLeft);
        EXPECT_FALSE(FindInSight("btn_buy_tank") || FindInSight("img_locked"));
        Kill();
    });

    drive::Driver& player = Start(server::Preset::Veteran);
    Open("btn_store", "store");
    ExpectInStep(kGoldLeft, kDiamondsLeft);
    EXPECT_TRUE(FindInSight("txt_owned@3"));
    EXPECT_EQ(Words("txt_shopname"), "Hornet") << "what is still for sale comes first";
    player.Tap("btn_recharge");
    player.See("Remain 30 days");
    // The card bought before the kill is still running, so it cannot be bought again.
    EXPECT_FALSE(player.Try("btn_buyshop"));
}

TEST_F(ShopFlow, SlotsPlansAndCombinedChipsOutlastARestart) {
    // The 300 gold are 100 for the single combination and 200 for combining all; the 230 diamonds
    // open slot 206.
    constexpr int kGoldLeft = kVeteranGold - 300;
    constexpr int kDiamondsLeft = kVeteranDiamonds - 230;

    StartAndKill(server::Preset::Veteran, [&](drive::Driver& player) {
        Open("btn_chips", "chip");
        player.Tap("206");
        Confirm("Whether to spend 230 diamond");
        player.Scene("chip");
        ExpectInStep(kVeteranGold, kDiamondsLeft);

        player.Tap("btn_select_page@2");
        // Starts with the slot just unlocked, which shows that it takes a chip at once.
        for (const char* slot : {"206", "201", "202", "401"}) {
            player.Tap(slot);
            player.Tap("pnl_chip_item");
        }
        player.See("Attack +15");
        // Emptying slot 202 lowers the attack from +15 to +11, and the saved plan must then lack
        // that slot.
        player.Tap("202");
        player.Tap("btn_unequip");
        player.See("Attack +11");
        player.Tap("btn_chip_combine");
        Confirm("Whether to save the chip solution?");
        Confirm("Saved successfully");
        EXPECT_THAT(OnServer().plans[2], ElementsAre(Pair(201, 20201), Pair(206, 30201), Pair(401, 10403)));

        player.Tap("btn_combine_single");
        player.Scene("chip");
        ExpectInStep(kVeteranGold - 100, kDiamondsLeft);
        EXPECT_EQ(Words("pnl_chip_low/txt_count"), "x6");
        player.Tap("btn_select_attack");
        EXPECT_EQ(Words("txt_cost_all"), "200 coins");
        player.Tap("btn_combine_all");
        player.Scene("chip");
        ExpectInStep(kGoldLeft, kDiamondsLeft);
        Kill();
    });

    drive::Driver& player = Start(server::Preset::Veteran);
    Open("btn_chips", "chip");
    ExpectInStep(kGoldLeft, kDiamondsLeft);
    EXPECT_EQ(OnServer().chips[20201], 5);
    // No description is in sight before page 2 is chosen, so the words seen next come from the
    // saved plan.
    EXPECT_FALSE(FindInSight("txt_desc"));
    player.Tap("btn_select_page@2");
    player.See("Attack +11");
    player.See("Level II capability");
}

/// Stands in front of the shop, to act at the moment when the platform hands a receipt over.
class Cashier final : public IUIStore {
public:
    explicit Cashier(std::function<void(const char*)> onReceipt) : m_onReceipt(std::move(onReceipt)) {}

    void IAPSuccessResponse(const char* receipt) override { m_onReceipt(receipt); }

    // The remaining overrides are inert; the cashier stands in only while a receipt is awaited.
    bool Initialize(tcore::ICore*) override { return true; }
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }
    std::vector<game::JsonNode> getStoreReward() const override { return {}; }
    void delFirstStoreReward() override {}
    void updateMoney() override {}

private:
    std::function<void(const char*)> m_onReceipt;
};

/// The parameter says whether the receipt had reached the server.
class KilledWhilePaying : public ShopFlow, public testing::WithParamInterface<bool> {};

TEST_P(KilledWhilePaying, TheDiamondsComeOnceAtTheNextStart) {
    StartAndKill(server::Preset::Veteran, [&](drive::Driver& player) {
        // The real shop is captured here, before g_uistore is pointed at the cashier, so that the
        // receipt can still be passed on to it.
        Cashier cashier([this, shop = g_uistore](const char* receipt) {
            if (GetParam()) {
                shop->IAPSuccessResponse(receipt);
                const auto limit = std::chrono::steady_clock::now() + 20s;
                // The server closes the order in its own time; the limit keeps a lost receipt from
                // hanging the test.
                while (!OnServer().openOrders.empty() && std::chrono::steady_clock::now() < limit) {
                    std::this_thread::yield();
                }
            }
            // Without the receipt the order must still be open. If this fails, Kill does not kill
            // and the parent reports the start as failed.
            EXPECT_EQ(OnServer().openOrders.empty(), GetParam());
            Kill();
        });
        Open("btn_add_diamond", "store");
        g_uistore = &cashier;
        player.Tap("btn_buyshop@2");
        // Leaves time for the receipt to arrive. If none does, the play returns and the child
        // exits with 1.
        player.Wait(1s);
    });

    Start(server::Preset::Veteran);
    // The same 22000 gold and 2280 diamonds are expected in both cases: a receipt not yet
    // delivered is made good, and one already honoured is not paid again.
    ExpectInStep(kVeteranGold + kFirstTopUpGold, kVeteranDiamonds + 120);
    EXPECT_THAT(game::receipts::Waiting(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(ShopFlow, KilledWhilePaying, testing::Bool());

}  // namespace
