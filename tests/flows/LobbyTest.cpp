/*
 * Checks what a veteran account meets in the lobby: pop-ups, mail, rankings, daily gifts and a
 * switch of accounts. Each test starts one game through Start, works it by tapping named nodes,
 * and compares the text on screen with g_gamedata or with values noted earlier. Start has to come
 * before PullList, which takes its player from m_run. The test of the next day first runs a
 * separate program on the same data folder, so its game opens on files that already hold an
 * account.
 */
#include "tests/drive/Lobby.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "Module/Interface/IGameData.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Sight.h"

namespace {

using namespace std::chrono_literals;
using drive::FindInSight;
using testing::IsEmpty;

class LobbyFlow : public testing::Test {
protected:
    // A test that stops at an ASSERT before Start has no run to ask, hence the check.
    void TearDown() override {
        if (m_run) {
            EXPECT_THAT(m_run->FailedChecks(), IsEmpty());
        }
    }

    // The preset is set here whatever the caller passes. The returned reference belongs to m_run
    // and ends with it, so a second call would invalidate the first one's player.
    drive::Driver& Start(drive::RunOptions options = {}) {
        options.server.preset = server::Preset::Veteran;
        return m_run.emplace(options).Player();
    }

    /// Drags a list upwards or downwards until it has met its end, and lets go.
    void PullList(std::string_view path, float way) {
        // Thirty moves of 60 carry the finger 1800 units in all, and it is let go at the point of
        // the last move.
        constexpr int kMoves = 30;
        constexpr float kStride = 60;
        drive::Driver& player = m_run->Player();
        // The list must be in sight, as the result is used without a check. The start is a point
        // inside the list, converted to world coordinates for the touch.
        engine::Vec2 finger = FindInSight(path)->toWorld({100, 200});
        player.Down(finger);
        for (int move = 0; move < kMoves; ++move) player.Move(finger += {0, way * kStride});
        player.Up(finger);
        player.Scene("main");
    }

    // A missing node yields a readable placeholder, so a comparison fails with a message instead
    // of reading through a null pointer.
    static std::string Words(std::string_view path) {
        const engine::Node* node = FindInSight(path);
        return node ? drive::WordsOf(*node) : "(not in sight)";
    }

    // Unlike Words, this needs the node to be in sight.
    static int Rows(std::string_view path) { return static_cast<int>(FindInSight(path)->children().size()); }

    static constexpr float kToBottom = 1;
    static constexpr float kToTop = -1;

    // Declared before m_run so that the folder is destroyed after the game that may use it.
    test::TempDir m_data;
    std::optional<drive::GameRun> m_run;
};

TEST_F(LobbyFlow, PopUpsFollowOneAnotherOncePerLogin) {
    drive::Driver& player = Start();
    drive::EnterLobby(player, "Ironside");
    const int diamonds = g_gamedata->GetAccountInfo().diamond;

    // Their order is that of the server's replies.
    std::vector<std::string> waiting = {"pnl_action_info_reset", "pnl_rookie", "pnl_first_charge", "pnl_activity"};
    // Each round allows at most one of the expected panels in sight, strikes it off and closes it.
    // The loop ends when all four have been seen, in whatever order they came.
    while (!waiting.empty()) {
        player.Scene("main");
        ASSERT_LE(std::ranges::count_if(waiting, FindInSight), 1);
        // Both flags are read before the tap, which closes the panel they ask about.
        const bool season = FindInSight("pnl_action_info_reset") != nullptr;
        const bool firstCharge = FindInSight("pnl_first_charge") != nullptr;
        std::erase_if(waiting, FindInSight);
        if (season) player.See("This season you start from");
        player.Tap(firstCharge ? "btn_close_first_charge" : "btn_close");
        if (season) player.Tap("btn_continue");
    }
    drive::SettleLobby(player);
    const int platinumReward = 160;
    EXPECT_EQ(Words("txt_diamond"), std::to_string(diamonds + platinumReward));

    // Leaving the lobby and coming back must not bring the pop-ups up again.
    player.Tap("btn_alone_war");
    player.Scene("invite");
    player.Tap("btn_back");
    player.Scene("main");
    EXPECT_FALSE(FindInSight("btn_close") || FindInSight("pnl_first_charge"));
}

TEST_F(LobbyFlow, MailComesInPagesAndEveryAttachmentCanBeTaken) {
    drive::Driver& player = Start();
    drive::LogIn(player);
    // A copy, so that the sums below are measured against the state before any mail was opened.
    const AccountInfo before = g_gamedata->GetAccountInfo();
    const int chips = g_gamedata->GetChipPack().GetChipCount(10201);
    EXPECT_TRUE(FindInSight("img_mail_tip_dot"));

    player.Tap("btn_mail");
    player.Scene("main");
    EXPECT_EQ(Rows("lsv_mails"), 10);
    // The first pull adds the remaining three rows to the ten; the second shows that no further
    // page follows.
    for (int pull = 0; pull < 2; ++pull) {
        PullList("lsv_mails", kToBottom);
        EXPECT_EQ(Rows("lsv_mails"), 13);
    }
    PullList("lsv_mails", kToTop);

    // The words stand in the order of the mails from the top. A mail leaves the list once its
    // attachment is taken, so the same button reaches the next one each time.
    for (const char* words :
         {"You also obtainCoinsx1000", "You also obtainDiamondx50", "x3", "You also obtainHornet"}) {
        player.Tap("btn_check");
        // A tank fills the board; money and chips show their small icon.
        const bool isTank = std::string_view(words).ends_with("Hornet");
        EXPECT_EQ(FindInSight("pnl_mail_reward_item/img_icon") == nullptr, isTank) << words;
        EXPECT_EQ(Rows("pnl_mail_reward_item/img_board"), isTank ? 1 : 0) << words;
        player.Tap("btn_receive");
        player.See("You also obtain");
        player.See(words);
        player.Tap("btn_yes");
        player.Scene("main");
    }
    EXPECT_EQ(Words("txt_gold"), std::to_string(before.gold + 1000));
    EXPECT_EQ(Words("txt_diamond"), std::to_string(before.diamond + 50));
    EXPECT_EQ(g_gamedata->GetChipPack().GetChipCount(10201), chips + 3);
    EXPECT_TRUE(g_gamedata->GetAccountTanks().HasTank(501));

    // The server forgets a plain mail as soon as it is opened, but the player may still read it.
    player.Tap("btn_check");
    player.Scene("main");
    player.See("Do not go alone");
    EXPECT_FALSE(FindInSight("btn_receive"));
    player.Tap("btn_mail_content_back");
    // Four mails with attachments and one plain mail are gone: 13 - 5 = 8.
    EXPECT_EQ(Rows("lsv_mails"), 8);
}

TEST_F(LobbyFlow, EachRankingTurnsItsPagesAsFarAsTheLast) {
    drive::Driver& player = Start();
    drive::LogIn(player);
    player.Tap("btn_popout");
    // Looks the row up anew at each call, so no node is kept while the list turns its pages.
    const auto first = [] { return FindInSight("lsv_friend_rank")->children().at(0); };
    const auto firstName = [&] { return drive::WordsOf(*first()->find("pnl_info/txt_name")); };
    const auto firstHasMedal = [&] { return !first()->find("pnl_index")->children().empty(); };

    for (const auto& [tab, figure] : {std::pair{"btn_switch_kill", "txt_kill_count"},
                                      {"btn_switch_skin", "txt_skin_count"},
                                      {"btn_switch_rank", "lsv_star_up"}}) {
        SCOPED_TRACE(tab);
        player.Tap(tab);
        player.Scene("main");
        EXPECT_TRUE(FindInSight(figure));
        EXPECT_TRUE(firstHasMedal()) << "the first three have medals";
        std::vector<std::string> firsts{firstName()};
        // Three pulls from the first page lead to pages 2, 3 and 3 again, so firsts holds the top
        // names of pages 1, 2, 3, 3. The pull back then turns one page, to the name in firsts[1].
        for (int pull = 0; pull < 3; ++pull) {
            PullList("lsv_friend_rank", kToBottom);
            EXPECT_FALSE(firstHasMedal());
            firsts.push_back(firstName());
        }
        EXPECT_NE(firsts[1], firsts[0]);
        EXPECT_NE(firsts[2], firsts[1]);
        EXPECT_EQ(firsts[3], firsts[2]) << "the third page is the last";
        PullList("lsv_friend_rank", kToTop);
        EXPECT_EQ(firstName(), firsts[1]);
    }
}

TEST_F(LobbyFlow, TheNextDayFindsTheSameAccountAndNewGifts) {
    m_data.Write("first_day.drive", R"(
        login Marlin
        tap btn_sign
        tap btn_sign_today
        tap btn_continue
        tap btn_close_sign
        tap btn_gift
        tap btn_receive
        tap btn_continue
        see Received
    )");
    const std::string folder = m_data.Path().string();
    // The first day runs in a process of its own that has ended before the second opens the
    // folder. The single quotes keep paths with spaces whole in the shell.
    const std::string firstDay = "'" + (test::BuildDir() / "bin/tank-drive").string() + "' --preset veteran --data '" +
                                 folder + "' '" + folder + "/first_day.drive'";
    ASSERT_EQ(std::system(firstDay.c_str()), 0);

    drive::Driver& player = Start({.data = folder, .later = 24h});
    // The account kept in the folder wins over the name given here, as the next check shows.
    drive::LogIn(player, "Somebody else");
    EXPECT_EQ(Words("pnl_main/txt_name"), "Marlin");
    // That is 1200 above the 20000 that a fresh account shows in the test of switching accounts.
    EXPECT_EQ(Words("txt_gold"), "21200");

    player.Tap("btn_sign");
    player.Tap("btn_sign_today");
    player.Tap("btn_continue");
    EXPECT_TRUE(FindInSight("img_signed@2"));
    EXPECT_FALSE(FindInSight("img_signed@3"));
    // A second signing on the same day must not be possible.
    EXPECT_FALSE(player.Try("btn_sign_today"));
    EXPECT_FALSE(FindInSight("img_tip_dot_sign"));
    player.Tap("btn_close_sign");

    player.Tap("btn_gift");
    player.Tap("btn_receive");
    player.Tap("btn_continue");
    EXPECT_TRUE(g_gamedata->GetAccountTanks().HasTankTry(301));
}

TEST_F(LobbyFlow, SwitchingAccountLeavesNothingBehind) {
    drive::Driver& player = Start();
    drive::LogIn(player);
    const long long firstAccount = g_gamedata->GetAccountInfo().account;
    // Copied before the chips from the mail arrive, to show what a fresh account is issued.
    const ChipPack issuedChips = g_gamedata->GetChipPack();
    player.Tap("btn_mail");
    // The lower mail goes first: taking the third would move the fourth up, and "@4" would then
    // name another mail.
    for (const char* mail : {"btn_check@4", "btn_check@3"}) {  // a tank, and chips
        player.Scene("main");
        player.Tap(mail);
        player.Tap("btn_receive");
        player.Tap("btn_yes");
    }
    player.Tap("btn_mail_list_close");
    player.Tap("btn_gift");
    player.Tap("btn_receive");
    player.Tap("btn_continue");
    player.Tap("btn_close");

    player.Tap("btn_setup");
    player.Tap("btn_switch_account");
    player.Scene("login");
    player.Tap("btn_qq_login");
    player.Type("pnl_name_input", "Marlin");
    player.Tap("btn_confirm");
    drive::SettleLobby(player);

    EXPECT_NE(g_gamedata->GetAccountInfo().account, firstAccount);
    EXPECT_EQ(Words("pnl_main/txt_name"), "Marlin");
    EXPECT_EQ(Words("txt_gold"), "20000");
    EXPECT_FALSE(g_gamedata->GetAccountTanks().HasTank(501));
    EXPECT_EQ(g_gamedata->GetChipPack().chips, issuedChips.chips);
    // The first account has taken its gift, so a state left over from it would show here as
    // received.
    player.Tap("btn_gift");
    EXPECT_FALSE(FindInSight("img_received"));
    EXPECT_EQ(Words("btn_receive/txt"), "Receive");
}

}  // namespace
