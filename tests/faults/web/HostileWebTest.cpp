// Every reply of the web API that the game asks for, spoiled in turn: the game must survive it, and be playable again
// once the server behaves. HOSTILE_WEB=all spoils every field of every reply in every way, in place of a sample.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "API/LaunchSettings.h"
#include "server/Server.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Script.h"
#include "tests/drive/Sight.h"
#include "tests/faults/web/WebRelay.h"

namespace faults {
namespace {

using namespace std::chrono_literals;

/// A part of the game, played by a script that goes on where a widget is missing, and the paths that it asks for.
struct Visit {
    const char* name;
    const char* script;
};

constexpr Visit kVisits[] = {
    {"mail", R"(tap btn_mail
try btn_check
try btn_receive
try btn_yes
try btn_mail_content_back
try btn_mail_list_close)"},
    {"tasks", R"(tap btn_task
try btn_task_reward
try btn_continue
try btn_task_reward
try btn_continue
try btn_active_task
try btn_continue
try btn_task_close)"},
    {"sign-in", R"(tap btn_sign
try btn_sign_today
try btn_continue
try btn_close_sign)"},
    {"rookie gifts", R"(tap btn_gift
try btn_receive
try btn_continue
try btn_close)"},
    {"gift code", R"(tap btn_cdkey
type txt_input_cdkey TANKBATTLEWELCOMEGIFT001
try btn_exchange_cdkey
try btn_continue
try btn_yes
try btn_close_cdkey)"},
    {"ranks", R"(tap img_rank_icon
try btn_arrow_left
try btn_close
tap btn_popout
try btn_switch_kill
try btn_switch_skin
try btn_switch_rank
try btn_popin)"},
    {"share", R"(tap btn_share
try btn_copy
try pnl_sharetype/btn_friends
try btn_reward
try btn_continue
try btn_yes
try btn_close)"},
    {"activities", R"(tap btn_activity
scene activity
try btn_activity_item@2
try btn_task_reward
try btn_continue
try btn_activity_item@1
try btn_task_reward
try btn_continue
try btn_back)"},
    {"chips", R"(tap btn_chips
scene chip
try 206
try btn_yes
try btn_select_page@2
try 201
try pnl_chip_item
try btn_chip_combine
try btn_yes
try btn_yes
try btn_combine_single
try btn_back)"},
    {"store", R"(tap btn_store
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
try btn_add_gold
try btn_convertten
try btn_yes
try btn_gold_convert_close
try btn_add_diamond
try btn_buyshop@2
try btn_continue
try btn_back)"},
    {"tanks", R"(tap btn_tanks
scene tanks
try btn_next_tank
try btn_next_tank
try btn_select_skin
try btn_buy_tank
try btn_yes
try btn_yes
try btn_select_skin@2
try btn_buy_tank
try btn_yes
try btn_yes
try btn_back)"},
    {"friends", R"(tap btn_friends
scene friends
try btn_detail
try pnl_bg/btn_close
type pnl_search_input 90001
try btn_search
try btn_back)"},
    {"own account", R"(tap btn_account
try pnl_head_icon_detail
try btn_buy_board
try btn_yes
try btn_use
try btn_close
try pnl_bg/btn_close)"},
    {"story", R"(tap btn_plot
scene plot
try btn_box
try btn_continue
try btn_back)"},
    {"boss", R"(tap btn_boss
scene boss
try btn_back)"},
    {"expedition", R"(tap btn_expedition
scene expedition
try btn_back)"},
    {"switch account", R"(tap btn_setup
tap btn_switch_account
scene login
tap btn_tourist_login)"},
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

/// For the short form: of each reply this many mutations of its fields, besides one of the whole body.
constexpr std::size_t kSampledFields = 3;

bool Everything() {
    const char* wanted = std::getenv("HOSTILE_WEB");
    return wanted && std::string_view(wanted) == "all";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class HostileWeb : public testing::Test {
protected:
    HostileWeb()
        : m_run({.data = m_folder.Path(), .server = {.preset = server::Preset::Veteran}}),
          m_relay(m_run.Server().UpdateUrl()) {
        // The boot asks for the version file in its first frame, so the game still goes through the relay.
        tcore::GetLaunchSettings().updateUrl = m_relay.UpdateUrl();
    }

    drive::Driver& Player() { return m_run.Player(); }

    /// Plays it; a widget that does not come in time ends the visit, as a player would give up.
    void Play(const Visit& visit) {
        std::ostringstream tree;
        try {
            drive::RunScript(Player(), std::string("limit 3\n") + visit.script, tree);
        } catch (const drive::Failure&) {
        }
    }

    /// Back in a lobby that is ready and takes touches, from wherever the game is: the screen can be left.
    void Recover(const std::string& after) {
        m_relay.Behave();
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

    /// The paths that a visit asks for, and those of the replies it had.
    std::vector<std::string> Learn(const Visit& visit) {
        const std::size_t before = m_relay.Requests().size();
        Play(visit);
        Recover(std::string(visit.name) + " as it is");
        std::vector<std::string> asked;
        const std::vector<std::string> requests = m_relay.Requests();
        for (std::size_t i = before; i < requests.size(); ++i) {
            if (requests[i].starts_with("/tank/") && std::ranges::find(asked, requests[i]) == asked.end())
                asked.push_back(requests[i]);
        }
        return asked;
    }

    std::vector<Mutation> MutationsOf(const std::string& path) {
        const std::vector<Mutation> all = AllMutations(m_relay.GoodReply(path).value_or(""));
        if (Everything()) return all;
        // A sample that differs from path to path: one spoiler of the whole body, and fields spoiled in turn.
        const std::size_t seed = std::hash<std::string>{}(path);
        const std::size_t whole = WholeBodyMutations().size();
        std::vector<Mutation> sample{all[seed % whole]};
        for (std::size_t i = 0; i < kSampledFields && all.size() > whole; ++i)
            sample.push_back(all[whole + (seed / whole + i * 97) % (all.size() - whole)]);
        return sample;
    }

    /// Each mutation of each reply that the visit asks for, with the way back to the lobby after it.
    void Spoil(const Visit& visit) {
        for (const std::string& path : Learn(visit)) {
            if (!m_spoiled.insert(path).second && !Everything()) continue;
            for (const Mutation& mutation : MutationsOf(path)) {
                const std::string what = path + " (" + mutation.Name() + ") in " + visit.name;
                const std::size_t checks = m_run.FailedChecks().size();
                m_relay.Spoil(path, mutation);
                Play(visit);
                if (!m_relay.Spoiled()) ++m_missed;
                Recover(what);
                const std::vector<std::string> failed = m_run.FailedChecks();
                for (std::size_t i = checks; i < failed.size(); ++i)
                    ADD_FAILURE() << "a failed check after " << what << ": " << failed[i];
                ++m_mutations;
            }
        }
    }

    /// No login or session token lies in the clear in the game's folder, its logs included.
    void ExpectNoTokenInTheClear() {
        const std::set<std::string> tokens = m_relay.Tokens();
        ASSERT_FALSE(tokens.empty());
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
            if (!entry.is_regular_file()) continue;
            const std::string content = ReadFile(entry.path());
            for (const std::string& token : tokens)
                EXPECT_EQ(content.find(token), std::string::npos) << "a token in " << entry.path().filename();
        }
    }

    /// Each of them has had its replies spoiled.
    void ExpectSpoiled(std::initializer_list<const char*> paths) {
        for (const char* path : paths) EXPECT_TRUE(m_spoiled.contains(path)) << path << " was never asked for";
    }

    void Report() {
        std::cout << m_spoiled.size() << " paths, " << m_mutations << " spoiled replies, " << m_missed
                  << " visits that did not ask again\n";
    }

    test::TempDir m_folder;
    drive::GameRun m_run;
    WebRelay m_relay;
    std::set<std::string> m_spoiled;
    int m_mutations = 0;
    int m_missed = 0;
};

TEST_F(HostileWeb, LoginSurvivesEverySpoiledReply) {
    // The first login asks for everything the lobby needs; a new player's name goes in only once.
    drive::SkipLobbyGuide();
    m_relay.Spoil("/tank/account/createplayer", {.kind = Mutation::Kind::Status500});
    Learn({"the first login", R"(scene login
tap btn_tourist_login
type pnl_name_input Ironside
tap btn_confirm
scene main)"});
    if (m_relay.Spoiled()) m_spoiled.insert("/tank/account/createplayer");
    drive::SettleLobby(Player());
    Spoil(kVisits[std::size(kVisits) - 1]);
    Report();
    ExpectSpoiled({"/tank/account/login", "/tank/account/quicklogin", "/tank/account/createplayer",
                   "/tank/account/get_account_info", "/tank/picktank/getTankInfo", "/tank/chip/getChipInfo",
                   "/tank/chip/getslotinfo", "/tank/chip/get_all_planinfo", "/tank/friend/get_friend",
                   "/tank/res/get_gamematch", "/tank/res/get_point", "/tank/rank/init_rank",
                   "/tank/activity/get_first_recharge", "/tank/sign/get_rookie_sign", "/tank/mail/mailcount",
                   "/tank/activity/get_activity_red_point", "/tank/activity/get_activity_list",
                   "/tank/activity/get_activity_process", "/tank/battle/get_expedition_info"});
    ExpectNoTokenInTheClear();
}

TEST_F(HostileWeb, LobbyPanelsSurviveEverySpoiledReply) {
    drive::LogIn(Player());
    for (const Visit& visit : std::span(kVisits).first(8)) Spoil(visit);
    Report();
    ExpectSpoiled({"/tank/mail/getmail", "/tank/mail/readmail", "/tank/task/get_taskinfo", "/tank/task/complete_task",
                   "/tank/task/complete_active", "/tank/sign/getsigninfo", "/tank/sign/player_sign",
                   "/tank/sign/rookie_sign", "/tank/exchange/use_cdkey", "/tank/rank/get_rank_star_page",
                   "/tank/rank/get_rank_score_page", "/tank/rank/get_rank_kill_page", "/tank/sign/get_share_info",
                   "/tank/sign/share_times_convert"});
    ExpectNoTokenInTheClear();
}

TEST_F(HostileWeb, ScenesSurviveEverySpoiledReply) {
    drive::LogIn(Player());
    for (const Visit& visit : std::span(kVisits).subspan(8, std::size(kVisits) - 9)) Spoil(visit);
    Report();
    ExpectSpoiled({"/tank/chip/unlockslot", "/tank/chip/saveplan", "/tank/chip/combinechip", "/tank/chip/buyChip",
                   "/tank/shop/get_discount", "/tank/picktank/buyTank", "/tank/picktank/buySkin",
                   "/tank/exchange/convert", "/tank/shop/get_recharge", "/tank/pay_server/create_order",
                   "/tank/pay_server/order_reward", "/tank/friend/search_player", "/tank/picktank/buy_head_board",
                   "/tank/picktank/set_head_board", "/tank/battle/get_plot", "/tank/battle/get_boss_time"});
    ExpectNoTokenInTheClear();
}

}  // namespace
}  // namespace faults
