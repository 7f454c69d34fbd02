// Every reply of the web API that the game asks for, spoiled in turn: the game must survive it, and be playable again
// once the server behaves. HOSTILE_WEB=all spoils every field of every reply in every way, in place of a sample; as the
// cases are chosen when the program starts, scripts/hostile-web runs that form, a process for each case.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>

#include "API/LaunchSettings.h"
#include "Module/Interface/IGameData.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Script.h"
#include "tests/drive/Sight.h"
#include "tests/faults/web/RelayedRun.h"

namespace faults {
namespace {

using namespace std::chrono_literals;

/// A part of the game, played by a script that goes on where a widget is missing, and the paths of its own that it asks
/// for: the short form spoils only those, the long form every path that the visit asks for.
struct Visit {
    const char* name;
    const char* script;
    std::vector<std::string> paths = {};
    /// What the account must have done before each play, for a visit that asks for something only then.
    void (*past)(server::Account&) = nullptr;
};

/// Nine stars of the first chapter, and its chests closed again: two of them can be opened, and its last level is
/// still to play.
void WinStoryLevels(server::Account& account) {
    for (const int level : {101, 102, 103}) account.storyStars[level] = 3;
    account.openedChests.clear();
}

constexpr const char* kSwitchAccount = R"(tap btn_setup
tap btn_switch_account
scene login
tap btn_tourist_login)";

/// The last is played by the first login's case. The lobby's requests after a switch of account are apart from the
/// account's own, so that the two cases run side by side.
const Visit kVisits[] = {
    {"mail",
     R"(tap btn_mail
try btn_check
try btn_receive
try btn_yes
try btn_mail_content_back
try btn_mail_list_close)",
     {"/tank/mail/getmail", "/tank/mail/readmail"}},
    {"tasks",
     R"(tap btn_task
try btn_task_reward
try btn_continue
try btn_task_reward
try btn_continue
try btn_active_task
try btn_continue
try btn_task_close)",
     {"/tank/task/get_taskinfo", "/tank/task/complete_task", "/tank/task/complete_active"}},
    {"sign-in",
     R"(tap btn_sign
try btn_sign_today
try btn_continue
try btn_close_sign)",
     {"/tank/sign/getsigninfo", "/tank/sign/player_sign"}},
    {"rookie gifts",
     R"(tap btn_gift
try btn_receive
try btn_continue
try btn_close)",
     {"/tank/sign/rookie_sign"}},
    {"gift code",
     R"(tap btn_cdkey
type txt_input_cdkey TANKBATTLEWELCOMEGIFT001
try btn_exchange_cdkey
try btn_continue
try btn_yes
try btn_close_cdkey)",
     {"/tank/exchange/use_cdkey"}},
    {"ranks",
     R"(tap img_rank_icon
try btn_arrow_left
try btn_close
tap btn_popout
try btn_switch_kill
try btn_switch_skin
try btn_switch_rank
try pnl_info/btn_check
try pnl_bg/btn_close
try btn_popin)",
     {"/tank/rank/get_rank_star_page", "/tank/rank/get_rank_score_page", "/tank/rank/get_rank_kill_page",
      "/tank/friend/player_detail"}},
    {"share",
     R"(tap btn_share
try btn_copy
try pnl_sharetype/btn_friends
try btn_reward
try btn_continue
try btn_yes
try btn_close)",
     {"/tank/sign/get_share_info", "/tank/sign/share_times_convert"}},
    {"activities",
     R"(tap btn_activity
try btn_task_reward
try btn_continue
try btn_activity_item@2
try btn_task_reward
try btn_continue
try btn_back)",
     {"/tank/activity/complete_activity_task"}},
    {"chips",
     R"(tap btn_chips
scene chip
try 206
try btn_yes
try btn_select_page@2
try btn_yes
try 201
try pnl_chip_item
try btn_chip_combine
try btn_yes
try btn_yes
try btn_combine_single
try btn_back)",
     {"/tank/chip/unlockslot", "/tank/chip/saveplan", "/tank/chip/combinechip"}},
    {"store",
     R"(tap btn_store
scene store
try btn_buyshop
try btn_yes
try btn_confirm
try btn_skin
try btn_buyshop
try btn_yes
try btn_confirm
try btn_chip
try btn_buyshop
try btn_buycomfirm
try btn_yes
try pnl_center_confirm/btn_close
try btn_back)",
     {"/tank/shop/get_discount", "/tank/chip/buyChip"}},
    {"top-up",
     R"(tap btn_store
scene store
try btn_add_gold
try btn_convertten
try btn_yes
try btn_gold_convert_close
try btn_add_diamond
try btn_buyshop@2
try btn_continue
try btn_back)",
     {"/tank/exchange/convert", "/tank/shop/get_recharge", "/tank/pay_server/create_order",
      "/tank/pay_server/order_reward"}},
    {"tanks",
     R"(tap btn_tanks
scene tanks
try btn_select_skin@2
try btn_buy_tank
try btn_yes
try btn_yes
try btn_next_tank
try btn_next_tank
try btn_buy_tank
try btn_yes
try btn_yes
try btn_back)",
     {"/tank/picktank/buyTank", "/tank/picktank/buySkin"}},
    {"friends",
     R"(tap btn_friends
scene friends
try btn_detail
try pnl_bg/btn_close
type pnl_search_input 90001
try btn_search
try btn_back)",
     {"/tank/friend/search_player"}},
    {"own account",
     R"(tap btn_account
try pnl_head_icon_detail
try btn_buy_board
try btn_yes
try btn_use
try btn_close
try pnl_bg/btn_close)",
     {"/tank/picktank/buy_head_board", "/tank/picktank/set_head_board"}},
    {"story",
     R"(tap btn_plot
scene plot
try btn_box
try btn_continue
try btn_box@2
try btn_continue
try btn_back)",
     {"/tank/battle/get_plot", "/tank/task/get_plot_reward"},
     WinStoryLevels},
    {"boss",
     R"(tap btn_boss
scene boss
try btn_back)",
     {"/tank/battle/get_boss_time"}},
    {"expedition",
     R"(tap btn_expedition
scene expedition
try btn_back)"},
    {"lobby after a switch",
     kSwitchAccount,
     {"/tank/res/get_point", "/tank/rank/init_rank", "/tank/activity/get_first_recharge", "/tank/sign/get_rookie_sign",
      "/tank/mail/mailcount", "/tank/activity/get_activity_red_point", "/tank/activity/get_activity_list",
      "/tank/activity/get_activity_process", "/tank/battle/get_expedition_info"}},
    {"switch account",
     kSwitchAccount,
     {"/tank/account/login", "/tank/account/quicklogin", "/tank/account/get_account_info", "/tank/picktank/getTankInfo",
      "/tank/chip/getChipInfo", "/tank/chip/getslotinfo", "/tank/chip/get_all_planinfo", "/tank/friend/get_friend",
      "/tank/res/get_gamematch"}},
};

/// What closes a pop-up or leaves a screen, in the order they are tried.
constexpr std::string_view kWaysOut[] = {
    "btn_yes",
    "btn_continue",
    "pnl_center_confirm/btn_close",
    "btn_close",
    "btn_close_sign",
    "btn_close_cdkey",
    "btn_mail_content_back",
    "btn_mail_list_close",
    "btn_task_close",
    "btn_gold_convert_close",
    "btn_close_first_charge",
    "pnl_bg/btn_close",
    "btn_popin",
    "btn_back",
};
constexpr int kMostWaysOut = 30;
/// How often a visit is played to give each of its own paths a first, spoiled reply.
constexpr int kMostFirstRounds = 4;

/// For the short form: of each reply this many mutations of its fields, besides one of the whole body.
constexpr std::size_t kSampledFields = 3;
/// For the short form: how many requests a case holds in silence. Each lasts the game's HTTP time-out, 20 s of real
/// time, and with the game's second try up to twice that.
constexpr int kSampledSilences = 1;

bool Everything() {
    const char* wanted = std::getenv("HOSTILE_WEB");
    return wanted && std::string_view(wanted) == "all";
}

class HostileWeb : public testing::Test {
protected:
    drive::Driver& Player() { return m_game.Player(); }

    /// Plays it; a widget that does not come in time ends the visit, as a player would give up.
    void Play(const Visit& visit) {
        if (visit.past) {
            ASSERT_TRUE(m_game.Run().Server().GetAccounts().Update(g_gamedata->GetAccountInfo().account, visit.past));
        }
        std::ostringstream tree;
        try {
            drive::RunScript(Player(), std::string("limit 3\n") + visit.script, tree);
        } catch (const drive::Failure&) {
        }
    }

    /// Back in a lobby that is ready and takes touches, from wherever the game is: the screen can be left.
    void Recover(const std::string& after) {
        m_game.Relay().Behave();
        Player().Limit(3s);
        for (int round = 0; round < kMostWaysOut; ++round) {
            try {
                if (AtRest()) break;
                if (std::ranges::any_of(kWaysOut, [this](std::string_view way) { return Leave(way); })) continue;
                if (drive::FindInSight("pnl_name_input")) {
                    Player().Tap("pnl_input_name/btn_confirm");
                } else if (drive::FindInSight("btn_tourist_login")) {
                    drive::EnterLobby(Player(), "Ironside");
                } else {
                    Player().Wait(300ms);
                }
            } catch (const drive::Failure&) {
            }
        }
        Player().Limit(10s);
        if (!AtRest()) {
            std::string screen;
            try {
                Player().Until("the lobby", [] { return false; });
            } catch (const drive::Failure& failure) {
                screen = failure.what();
            }
            ADD_FAILURE() << "no way back to the lobby after " << after << ": " << screen;
            return;
        }
        // The lobby answers a touch: its settings open and close.
        try {
            Player().Tap("btn_setup");
            Player().Tap("pnl_setup/btn_close");
        } catch (const drive::Failure& failure) {
            ADD_FAILURE() << "the lobby does not answer after " << after << ": " << failure.what();
        }
    }

    /// Of two alike buttons the one in front may be the second.
    bool Leave(std::string_view way) {
        if (!drive::FindInSight(way)) return false;
        for (const std::string& which : {std::string(way), std::string(way) + "@2", std::string(way) + "@3"}) {
            if (drive::FindInSight(which) && Player().Try(which)) return true;
        }
        return false;
    }

    bool AtRest() {
        try {
            Player().Limit(1s);
            Player().Scene("main");
            Player().Limit(3s);
        } catch (const drive::Failure&) {
            Player().Limit(3s);
            return false;
        }
        const auto open = [](std::string_view way) { return drive::FindInSight(way) != nullptr; };
        // The season's pop-up shows its button only after its animation.
        return !drive::FindInSight("pnl_setup") && !drive::FindInSight("pnl_action_info_reset") &&
               std::ranges::none_of(kWaysOut, open);
    }

    /// The paths that a visit asks for. What it does only once, such as taking a reward, has only its first reply,
    /// so the first reply to each of the visit's own paths is already spoiled, as a whole. One of them spoiled may keep
    /// the next from being asked (a mail that is not listed is not read), so the visit is played until each has had
    /// its turn or no more come.
    std::vector<std::string> Learn(const Visit& visit) {
        const std::vector<Mutation> whole = WholeBodyMutations();
        std::vector<std::string> asked;
        for (int round = 0; round < kMostFirstRounds; ++round) {
            const std::size_t before = m_game.Relay().Requests().size();
            const std::size_t checks = m_game.Run().FailedChecks().size();
            for (const std::string& path : visit.paths) {
                if (!m_covered.contains(path))
                    m_game.Relay().Spoil(path, Sampled(whole[std::hash<std::string>{}(path) % whole.size()]));
            }
            Play(visit);
            for (const std::string& path : m_game.Relay().SpoiledPaths()) ++m_covered[path];
            const std::string what = std::string("the first replies in ") + visit.name;
            Recover(what);
            m_game.ExpectNothingOutside(what);
            m_game.ExpectNoNewFailedChecks(checks, what);
            const std::vector<std::string> requests = m_game.Relay().Requests();
            for (std::size_t i = before; i < requests.size(); ++i) {
                if (requests[i].starts_with("/tank/") && std::ranges::find(asked, requests[i]) == asked.end())
                    asked.push_back(requests[i]);
            }
            // A round that reaches none of them may have run out of time; another may still.
            if (std::ranges::all_of(visit.paths, [this](const std::string& path) { return m_covered.contains(path); }))
                break;
        }
        return asked;
    }

    std::vector<Mutation> MutationsOf(const std::string& path) {
        std::vector<Mutation> all = AllMutations(m_game.Relay().GoodReply(path).value_or(""));
        if (Everything()) return all;
        // A sample that differs from path to path: another spoiler of the whole body than the first reply's, and
        // fields spoiled in turn.
        const std::size_t seed = std::hash<std::string>{}(path);
        const std::size_t whole = WholeBodyMutations().size();
        std::vector<Mutation> sample{Sampled(all[(seed + 1) % whole])};
        for (std::size_t i = 0; i < kSampledFields && all.size() > whole; ++i)
            sample.push_back(all[whole + (seed / whole + i * 97) % (all.size() - whole)]);
        return sample;
    }

    /// Of the short form's spoilers of a whole body, no answer is kept to its number of silences; past them the next
    /// spoiler, an empty body, stands for it.
    Mutation Sampled(const Mutation& mutation) {
        if (Everything() || mutation.kind != Mutation::Kind::NoAnswer) return mutation;
        return m_silences++ < kSampledSilences ? mutation : Mutation{.kind = Mutation::Kind::EmptyBody};
    }

    /// Each mutation of each reply that the visit asks for, with the way back to the lobby after it.
    void Spoil(const Visit& visit) {
        const std::vector<std::string> asked = Learn(visit);
        std::cout << visit.name << " asks for";
        for (const std::string& path : asked) std::cout << ' ' << path;
        std::cout << '\n';
        for (const std::string& path : asked) {
            const bool own = std::ranges::find(visit.paths, path) != visit.paths.end();
            if (!Everything() && (!own || m_spoiled.contains(path))) continue;
            m_spoiled.insert(path);
            for (const Mutation& mutation : MutationsOf(path)) {
                const std::string what = path + " (" + mutation.Name() + ") in " + visit.name;
                const std::size_t checks = m_game.Run().FailedChecks().size();
                m_game.Relay().Spoil(path, mutation);
                Play(visit);
                if (m_game.Relay().Spoiled()) {
                    ++m_covered[path];
                } else {
                    ++m_missed;
                }
                Recover(what);
                m_game.ExpectNothingOutside(what);
                m_game.ExpectNoNewFailedChecks(checks, what);
                ++m_mutations;
            }
        }
    }

    void Report() {
        for (const auto& [path, replies] : m_covered) std::cout << path << ": " << replies << " spoiled\n";
        std::cout << m_spoiled.size() << " paths, " << m_mutations << " spoiled replies, " << m_missed
                  << " visits that did not ask again\n";
    }

    RelayedRun m_game{server::Preset::Veteran};
    std::set<std::string> m_spoiled;
    /// How many spoiled replies went out to each path. A reward that is taken, a mail that is read, is asked for once.
    std::map<std::string, int> m_covered;
    int m_mutations = 0;
    int m_missed = 0;
    int m_silences = 0;
};

TEST_F(HostileWeb, LoginSurvivesEverySpoiledReply) {
    // The first login asks for everything the lobby needs; a new player's name goes in only once.
    drive::SkipLobbyGuide();
    m_game.Relay().Spoil("/tank/account/createplayer", {.kind = Mutation::Kind::Status500});
    Learn({"the first login", R"(scene login
tap btn_tourist_login
type pnl_name_input Ironside
tap btn_confirm
scene main)"});
    drive::SettleLobby(Player());
    Spoil(kVisits[std::size(kVisits) - 1]);
    Report();
    for (const std::string& path : kVisits[std::size(kVisits) - 1].paths)
        EXPECT_TRUE(m_covered.contains(path)) << path << " never had a spoiled reply";
    EXPECT_TRUE(m_covered.contains("/tank/account/createplayer")) << "its reply was not spoiled";
    m_game.ExpectNoTokenInTheClear();
}

class HostileWebVisit : public HostileWeb, public testing::WithParamInterface<const Visit*> {};

TEST_P(HostileWebVisit, SurvivesEverySpoiledReply) {
    const Visit& visit = *GetParam();
    drive::LogIn(Player());
    Spoil(visit);
    Report();
    for (const std::string& path : visit.paths)
        EXPECT_TRUE(m_covered.contains(path)) << path << " never had a spoiled reply";
    m_game.ExpectNoTokenInTheClear();
}

std::vector<const Visit*> LobbyVisits() {
    std::vector<const Visit*> visits;
    // Of a visit that asks for nothing of its own the short form has nothing to spoil.
    for (const Visit& visit : std::span(kVisits).first(std::size(kVisits) - 1))
        if (Everything() || !visit.paths.empty()) visits.push_back(&visit);
    return visits;
}

std::string VisitName(const testing::TestParamInfo<const Visit*>& info) {
    std::string name = info.param->name;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Lobby, HostileWebVisit, testing::ValuesIn(LobbyVisits()), VisitName);

}  // namespace
}  // namespace faults
