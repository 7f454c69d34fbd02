/*
 * Plays two games against one server: Ironside's game runs it, and Marlin's joins at the address
 * it is sent. The two halves pass text with Say and Hear and wait for each other with Meet. Each
 * half has five meetings, and the first of one pairs with the first of the other and so on, so a
 * meeting added or moved in one half needs the same in the other.
 */
#include <gmock/gmock.h>

#include "Module/Interface/IGameData.h"
#include "engine/ui/ListView.h"
#include "server/Server.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"
#include "tests/flows/TwoGames.h"

namespace {

using namespace std::chrono_literals;
using drive::FindInSight;
using test::Line;
using testing::IsEmpty;

/// The row of a list in sight that bears this name, or null.
engine::Node* RowOf(std::string_view list, std::string_view label, std::string_view name) {
    for (engine::Node* row : FindInSight(list)->children()) {
        if (drive::WordsOf(*row->find(label)) == name) return row;
    }
    return nullptr;
}

engine::Node* FriendRow(std::string_view name) {
    return RowOf("lsv_my_friend", "txt_player_name", name);
}

/// A veteran has eight friends, so a new one is on the second page.
void SeeOnLine(drive::Driver& player, std::string_view name) {
    // The finger drags the list by 20 moves of 40, 800 units in all, to bring up the page that
    // holds the new friend.
    constexpr int kMoves = 20;
    player.Tap("btn_friends");
    player.Scene("friends");
    EXPECT_FALSE(FriendRow(name));
    engine::Vec2 finger = FindInSight("lsv_my_friend")->toWorld({300, 100});
    player.Down(finger);
    for (int move = 0; move < kMoves; ++move) player.Move(finger += {0, 40});
    player.Up(finger);
    player.Until("the friend on-line", [name] {
        return FriendRow(name) && drive::WordsOf(*FriendRow(name)->find("txt_state")) == "On-line";
    });
}

void BackToLobby(drive::Driver& player) {
    player.Tap("btn_back");
    drive::SettleLobby(player);
}

void Confirm(drive::Driver& player, std::string_view words) {
    player.See(words);
    player.Tap("btn_yes");
}

void Search(drive::Driver& player, const std::string& id) {
    player.Tap("btn_friends");
    player.Scene("friends");
    player.Type("pnl_search_input", id);
    player.Tap("btn_search");
    player.Scene("friends");
}

/// Runs the server, accepts the friendship and invites.
void PlayIronside(const Line& other) {
    drive::GameRun run({.server = {.preset = server::Preset::Veteran}});
    drive::Driver& player = run.Player();
    drive::LogIn(player, "Ironside");
    // Marlin hears these two in the same order: first the address, without which that game cannot
    // start, then the account number to search for.
    other.Say(run.Server().UpdateUrl());
    other.Say(std::to_string(g_gamedata->GetAccountInfo().account));
    other.Meet(player);

    Confirm(player, "MarlinDeliver to you a request for friends");
    Confirm(player, "Success in being friend");
    SeeOnLine(player, "Marlin");
    BackToLobby(player);
    other.Meet(player);

    player.Tap("btn_team_war");
    player.Scene("invite");
    player.Wait(1s);  // the first statuses make the rows anew
    ASSERT_TRUE(RowOf("lsv_friends", "txt_name", "Marlin"));
    static_cast<engine::ListView*>(FindInSight("lsv_friends"))->jumpToPercent(100);
    // The row is given a name of its own so that the path of the tap leads to this row's button.
    // This must follow the wait above, since rows made anew would not bear the name.
    RowOf("lsv_friends", "txt_name", "Marlin")->setName("marlin");
    player.Tap("marlin/btn_invite");
    other.Meet(player);
    player.Until("the team mate", [] { return RowOf("lsv_players", "txt_name", "Marlin"); });
    BackToLobby(player);
    SeeOnLine(player, "Marlin");
    other.Meet(player);

    // Returns once Marlin has deleted the friendship, so the row must then go without a tap on
    // this side.
    other.Meet(player);
    player.Until("the row to go", [] { return !FriendRow("Marlin"); });
    EXPECT_EQ(FindInSight("lsv_my_friend")->children().size(), 8u);
    EXPECT_FALSE(FindInSight("btn_yes")) << "who is deleted is not told";
    EXPECT_THAT(run.FailedChecks(), IsEmpty());
}

/// Asks for the friendship, joins the team and deletes.
void PlayMarlin(const Line& other) {
    drive::GameRun run({.width = 640, .height = 360, .updateUrl = other.Hear()});
    const std::string ironside = other.Hear();
    drive::Driver& player = run.Player();
    player.Limit(60s);
    drive::LogIn(player, "Marlin");
    Search(player, ironside);
    player.See("Ironside");
    player.Tap("btn_add_friend_result");
    Confirm(player, "Request for being friend has delivered");
    BackToLobby(player);
    other.Meet(player);

    Confirm(player, "Success in being friend");
    SeeOnLine(player, "Ironside");
    BackToLobby(player);
    other.Meet(player);

    Confirm(player, "Ironside invites you to challenge");
    player.Scene("invite");
    // The first meeting tells that Marlin is in the team, the second waits until Ironside has left
    // it.
    other.Meet(player);
    other.Meet(player);

    player.Scene("main");  // the team has ended with its leader's leaving
    Search(player, ironside);
    player.See("Added");
    player.Tap("btn_check_result");
    player.Tap("btn_relation");
    Confirm(player, "Please confirm if you want to delete the friend");
    Confirm(player, "Success in deleting a friend");
    EXPECT_FALSE(FindInSight("btn_relation"));
    EXPECT_THAT(run.FailedChecks(), IsEmpty());
    // The server lives in the other game, so the last meeting comes only when this half needs
    // nothing more from it.
    other.Meet(player);
}

TEST(FriendFlow, TwoGamesBecomeFriendsSeeEachOtherInviteAndDelete) {
    test::PlayTwoGames(PlayIronside, PlayMarlin);
}

}  // namespace
