// Each purchase and each reward is asked for once and granted once, however the player presses and however late the
// server answers.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/api/WebApi.h"
#include "server/web/WebFaults.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::Driver;
using drive::FindInSight;
using testing::IsEmpty;
using testing::IsSupersetOf;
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
    {"a mail's attachment",
     [](Driver& player) {
         Tap(player, {"btn_mail", "btn_check"});
     },
     "btn_receive", "mail/readmail", "btn_mail_list_close"},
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

/// Paths that change the account and spend or grant nothing: choices, which may be sent again.
const std::set<std::string> kChoices = {"chip/saveplan", "picktank/set_head_board"};
/// Paths that spend or grant and that no button of the veteran's sends.
const std::set<std::string> kWithoutButton = {
    "rank/init_rank",           // asked for by the login
    "pay_server/order_reward",  // posts the receipt of a payment that the platform made
    "sign/activity_share",      // reports a share that the platform made
    "task/get_plot_reward",     // a chest of the story opens for stars won there, and the veteran has won none
};
/// Layouts with buttons that the crawl does not press, since none of them sends a web request that spends or grants.
const std::set<std::string> kLayoutsOutsideTheCrawl = {
    // The battles and their results speak only to the game servers.
    "bossover",
    "bosswar",
    "chaoswar",
    "expedition_reborn",
    "expeditionwar",
    "plotwar",
    "reborn",
    "teamwar",
    "enddata",
    "enddata_teamwar",
    "endrank",
    "endreward",
    "levelup",
    // Before the lobby.
    "chooseserver",
    "login",
    // The dialogs answer a press, and the crawl confirms what they ask.
    "alertbox",
    "confirmbox",
    // Shown once after the login, and closed before each place: its one button opens the shop's top-up.
    "first_charge",
};
/// The failures in a row after which a request is repeated without its waiting overlay.
constexpr int kFailuresBeforeAnUncoveredRepeat = 3;

/// The names of the buttons of each layout of the game, by the layout's name.
std::map<std::string, std::set<std::string>> ButtonsOfLayouts() {
    const std::filesystem::path folder =
        std::filesystem::path(engine::files().fullPath(g_core->GetCSBRoot() + "main.csb")).parent_path();
    std::map<std::string, std::set<std::string>> buttons;
    const std::function<void(const engine::Node&, std::set<std::string>&)> collect = [&](const engine::Node& node,
                                                                                         std::set<std::string>& names) {
        if (dynamic_cast<const engine::Button*>(&node)) names.insert(node.name());
        for (const auto& child : node.children()) collect(*child, names);
    };
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".csb") continue;
        const engine::Ref<engine::Node> layout = engine::loadLayout(entry.path().string());
        if (layout) collect(*layout, buttons[entry.path().stem().string()]);
    }
    return buttons;
}

std::set<std::string> SpendingPaths() {
    std::set<std::string> spending;
    std::ranges::set_difference(server::ChangingPaths(), kChoices, std::inserter(spending, spending.end()));
    return spending;
}

/// Into the lobby, with every panel closed that a press may have opened.
void QuietLobby(Driver& player) {
    constexpr int kMostPanels = 10;
    for (int round = 0; round < kMostPanels; ++round) {
        drive::ReturnToLobby(player, 20s);
        const auto closes = [&player](const drive::Sighting& sighting) {
            const auto* button = dynamic_cast<const engine::Button*>(sighting.node);
            if (!button || !button->isEnabled() || sighting.faded) return false;
            const std::string& name = button->name();
            const bool acknowledges = (name == "btn_yes" && !FindInSight("pnl_box/btn_no")) ||  // an alert
                                      sighting.path.ends_with("pnl_endreward/btn_continue");    // a reward's page
            return (name.find("close") != std::string::npos || name.ends_with("_back") || acknowledges) &&
                   player.Try(sighting.path.substr(sighting.path.find_first_not_of('/')));
        };
        if (std::ranges::none_of(drive::LookAround(), closes)) return;
    }
}

/// A panel or screen whose buttons are all pressed, and how to reach it from a quiet lobby.
struct Place {
    const char* name;
    std::function<void(Driver&)> reach;
};

/// Takes away the reward's alert or page that an answer to an earlier press may have put in the way.
void Uncover(Driver& player) {
    if (!player.Try("pnl_endreward/btn_continue")) player.Tap("pnl_box/btn_yes");
}

void Reach(Driver& player, std::initializer_list<const char*> buttons, const char* scene = "main") {
    for (const char* button : buttons) {
        while (!player.Try(button)) Uncover(player);
        player.Scene(scene);
    }
}

const Place kLobbyPlaces[] = {
    {"the lobby", [](Driver&) {}},
    {"the sign-in calendar", [](Driver& player) { Reach(player, {"btn_sign"}); }},
    {"the rookie reward", [](Driver& player) { Reach(player, {"btn_gift"}); }},
    {"the tasks", [](Driver& player) { Reach(player, {"btn_task"}); }},
    // The steps of liveness open once rewards of the tasks have been collected.
    {"the tasks, once collected", [](Driver& player) { Reach(player, {"btn_task"}); }},
    {"a mail",
     [](Driver& player) {
         Reach(player, {"btn_mail", "btn_check"});
     }},
    {"the share panel", [](Driver& player) { Reach(player, {"btn_share"}); }},
    {"the gift code",
     [](Driver& player) {
         Reach(player, {"btn_cdkey", "txt_input_cdkey"});
         player.Type("txt_input_cdkey", "TANKBATTLECHIPSUPPLY0002");
     }},
    {"the activities", [](Driver& player) { Reach(player, {"btn_activity"}); }},
    {"the head boards",
     [](Driver& player) {
         Reach(player, {"btn_account", "pnl_head_icon_detail"});
     }},
};

const Place kShopPlaces[] = {
    {"the shop's tanks", [](Driver& player) { Reach(player, {"btn_store"}, "store"); }},
    {"the shop's skins",
     [](Driver& player) {
         Reach(player, {"btn_store", "btn_skin"}, "store");
     }},
    {"the shop's chips",
     [](Driver& player) {
         Reach(player, {"btn_store", "btn_chip", "btn_buyshop"}, "store");
     }},
    {"the top-up",
     [](Driver& player) {
         Reach(player, {"btn_store", "btn_recharge"}, "store");
     }},
    {"the gold exchange",
     [](Driver& player) {
         Reach(player, {"btn_store", "btn_add_gold"}, "store");
     }},
    {"the garage", [](Driver& player) { Reach(player, {"btn_tanks"}, "tanks"); }},
    {"the chips", [](Driver& player) { Reach(player, {"btn_chips"}, "chip"); }},
    {"the chip combination",
     [](Driver& player) {
         Reach(player, {"btn_chips", "btn_chip_combine"}, "chip");
     }},
    {"the garage's next tank",
     [](Driver& player) {
         Reach(player, {"btn_tanks", "btn_next_tank"}, "tanks");
     }},
    {"the story's chests", [](Driver& player) { Reach(player, {"btn_plot"}, "plot"); }},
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

    /// Presses with the answer held back, presses again where the button was, and has the answer come after
    /// `meanwhile`. Only the first press may reach the server, and the wait that it began lasts until its own answer.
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

    /// Presses every button of the place in turn. Each request that may spend or grant fails a few times, so that its
    /// repeat goes without the waiting overlay, and that repeat is held back: meanwhile the button is pressed again,
    /// and again after the place is left and entered anew. Nothing of it may go again, and the held repeat grants once.
    /// Returns the paths that the presses asked for.
    std::set<std::string> PressEveryButton(const Place& place) {
        SCOPED_TRACE(place.name);
        Driver& player = m_run->Player();
        const std::set<std::string> spendingPaths = SpendingPaths();
        std::set<std::string> tried;
        std::set<std::string> spent;
        for (;;) {
            QuietLobby(player);
            place.reach(player);
            const std::optional<drive::Sighting> button = NextButton(tried);
            if (!button) return spent;
            tried.insert(button->path);
            m_pressed.insert(button->node->name());
            SCOPED_TRACE(button->path);

            const std::map<std::string, int> before = Changes();
            const std::map<std::string, int> asked = Requests(spendingPaths);
            for (const std::string& path : spendingPaths) {
                for (int failure = 0; failure < kFailuresBeforeAnUncoveredRepeat; ++failure) {
                    Faults().Arrange(path, Fault::Failed);
                }
                Faults().Arrange(path, Fault::Held);
            }
            const auto press = [&] {
                if (!player.Try(button->path)) return false;
                player.Wait(300ms);
                if (FindInSight("pnl_box/btn_no")) player.Tap("pnl_box/btn_yes");
                return true;
            };
            const auto sent = [&] {
                std::map<std::string, int> sent;
                for (const auto& [path, count] : Requests(spendingPaths)) {
                    if (count > asked.at(path)) sent.emplace(path, count - asked.at(path));
                }
                return sent;
            };
            if (!press()) {
                Faults().Behave();
                continue;  // it lies under something
            }
            player.Until("the repeats", [] { return !game::CurrentLayer()->IsLoading(); });
            player.Wait(500ms);

            // Only a request that is still out, its repeat held, can be asked for twice.
            const std::map<std::string, int> first = sent();
            const bool held = std::ranges::any_of(
                first, [](const auto& path) { return path.second == kFailuresBeforeAnUncoveredRepeat + 1; });
            if (held) {
                (void)press();
                QuietLobby(player);
                place.reach(player);
                (void)press();
                player.Wait(300ms);
                EXPECT_EQ(sent(), first);
            }
            Faults().Behave();
            player.Until("the answers", [] { return !game::CurrentLayer()->IsLoading(); });
            player.Wait(300ms);

            const std::map<std::string, int> after = Changes();
            for (const auto& [path, count] : first) {
                spent.insert(path);
                const bool repeated = count == kFailuresBeforeAnUncoveredRepeat + 1;
                EXPECT_EQ(server::CountOf(after, path) - server::CountOf(before, path), repeated ? 1 : 0) << path;
            }
        }
    }

    std::map<std::string, int> Requests(const std::set<std::string>& paths) {
        std::map<std::string, int> requests;
        for (const std::string& path : paths) requests.emplace(path, Faults().Requests(path));
        return requests;
    }

    /// Whether a touch there reaches the node or one of its children, rather than what lies over them.
    static bool Reaches(const engine::Node& node, engine::Vec2 location) {
        return engine::input().reaches(node, location) ||
               std::ranges::any_of(node.children(),
                                   [location](const auto& child) { return Reaches(*child, location); });
    }

    /// The first button in sight that can be pressed and has not been.
    static std::optional<drive::Sighting> NextButton(const std::set<std::string>& tried) {
        for (drive::Sighting& sighting : drive::LookAround()) {
            const auto* button = dynamic_cast<const engine::Button*>(sighting.node);
            if (!button || !button->isEnabled() || !button->isTouchEnabled() || sighting.faded) continue;
            if (!Reaches(*button, sighting.area.centre())) continue;
            sighting.path.erase(0, sighting.path.find_first_not_of('/'));
            if (!tried.contains(sighting.path)) return sighting;
        }
        return std::nullopt;
    }

    std::optional<drive::GameRun> m_run;
    /// The names of the buttons that the crawl pressed.
    std::set<std::string> m_pressed;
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

TEST_F(SpendOnce, EveryButtonThatSpendsOrGrantsDoesSoOnce) {
    drive::LogIn(Start());
    std::set<std::string> spent;
    for (const Place& place : kLobbyPlaces) spent.merge(PressEveryButton(place));
    for (const Place& place : kShopPlaces) spent.merge(PressEveryButton(place));
    std::set<std::string> expected;
    std::ranges::set_difference(SpendingPaths(), kWithoutButton, std::inserter(expected, expected.end()));
    EXPECT_THAT(spent, IsSupersetOf(expected));

    // Every layout with buttons is a place of the crawl, so that a new one cannot be missed.
    for (const auto& [layout, buttons] : ButtonsOfLayouts()) {
        if (buttons.empty() || kLayoutsOutsideTheCrawl.contains(layout)) continue;
        EXPECT_TRUE(std::ranges::any_of(buttons, [this](const std::string& name) { return m_pressed.contains(name); }))
            << "no place of the crawl shows the buttons of " << layout;
    }
}

}  // namespace
