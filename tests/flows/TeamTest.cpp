/*
 * Takes a team from login to battle, seen from both sides: each flow is a pair of functions, one
 * for the leader, whose process also runs the server, and one for the member, whose game is
 * pointed at it. PlayTwoGames runs the pair in two processes joined by a Line. Each Say on one
 * side is taken by one Hear on the other, and a Meet is one of both, so a pair must keep these
 * calls in step.
 */
#include <gmock/gmock.h>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IChat.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "engine/io/Settings.h"
#include "engine/net/Http.h"
#include "server/Server.h"
#include "tests/drive/GameRun.h"
#include "tests/drive/Lobby.h"
#include "tests/drive/Sight.h"
#include "tests/flows/TwoGames.h"

namespace {

using namespace std::chrono_literals;
using test::Line;
using testing::IsEmpty;

void Chat(drive::Driver& player, std::string_view words) {
    player.Type("txt_input", words);
    player.Tap("btn_send");
}

/// Notes who has sent a voice message.
struct Ear {
    // Registered as long as the object lives: an Ear declared after its GameRun is unregistered
    // before the run is destroyed.
    Ear() { g_chat->RegChatCallback(HANDLER(Ear::Hear)); }
    ~Ear() { g_chat->UnRegChatCallback(HANDLER(Ear::Hear)); }

    void Hear(const oSFPID_CHAT_AWS& message) {
        if (message.chat().contenttype() != eVoice) return;
        speaker = message.id();
        address = message.chat().content();
    }

    long long speaker = 0;
    std::string address;
};

// The body is shared with the callback, so it outlives this function if Until throws before the
// answer comes. The optional tells no answer yet from an empty one: an empty body ends the wait
// too.
std::string Download(drive::Driver& player, const std::string& url) {
    const auto body = std::make_shared<std::optional<std::string>>();
    engine::http().get(url, [body](const engine::HttpResponse& response) { *body = response.body; });
    player.Until("the download", [&] { return body->has_value(); });
    return **body;
}

// The first Meet holds the checks back until both games are in the battle; the second keeps this
// game running until the other has checked too. A failed ASSERT leaves only this function and
// skips the second Meet, so the other side may then fail as well.
void MeetInBattle(drive::Driver& player, const Line& other, long long mate) {
    player.Scene("teamwar");
    other.Meet(player);
    ASSERT_TRUE(game::Host() && game::FindTank(mate));
    EXPECT_EQ(game::FindTank(mate)->GetAttrInt64(dc::player::group), game::Host()->GetAttrInt64(dc::player::group));
    other.Meet(player);
}

// Both sides say before they hear, so neither waits for a word the other has yet to send. With the
// calls out of step, Hear could answer "here", on which stoll throws.
long long SwapIds(const Line& other) {
    other.Say(std::to_string(game::HostId()));
    return std::stoll(other.Hear());
}

/// Logs the leader in, tells the member where his server is, and answers the member's id.
long long LogInAsLeader(drive::GameRun& run, const Line& other) {
    drive::LogIn(run.Player(), "Ironside");
    // The member's process stands in Hear until this comes, so his game starts only after the
    // leader is in. The Meet below keeps the server running while he logs in.
    other.Say(run.Server().UpdateUrl());
    other.Meet(run.Player());
    return SwapIds(other);
}

/// Once the member is ready, the leader starts, and both meet in the battle.
void StartOnceTheMateIsReady(drive::GameRun& run, const Line& other, long long mate) {
    drive::Driver& player = run.Player();
    player.Until("the team mate to be ready", [] { return drive::FindInSight("lsv_players/pnl_player/img_ready"); });
    player.Tap("btn_match");
    MeetInBattle(player, other, mate);
    EXPECT_THAT(run.FailedChecks(), IsEmpty());
}

/// Logs the member in, and takes him into the team room he is invited to. Answers the leader's id.
long long JoinOnInvitation(drive::Driver& player, const Line& other) {
    drive::LogIn(player, "Marlin");
    other.Meet(player);
    const long long leader = SwapIds(other);
    player.See("Ironside invites you");
    player.Tap("btn_yes");
    player.Scene("invite");
    return leader;
}

/// Runs the server, and with it the clock: he may wait only for what the other has seen happen.
void PlayLeader(const Line& other) {
    drive::GameRun run({.server = {.preset = server::Preset::Veteran}});
    drive::Driver& player = run.Player();
    player.Limit(60s);
    const long long mate = LogInAsLeader(run, other);

    player.Tap("btn_team_war");
    player.Scene("invite");
    g_core->PushEvent(EVENT_INVITE_FRIEND, mate);
    // In place before the member can speak, since he waits for the chat line sent below.
    const Ear ear;
    other.Meet(player);
    player.See("Right behind you");
    Chat(player, "Say that again");
    other.Meet(player);

    player.Until("the voice message", [&] { return ear.speaker == mate; });
    EXPECT_THAT(Download(player, ear.address), testing::StartsWith("#!AMR"));
    engine::settings().setFlag("guide_team", true);
    player.Tap("btn_match");
    player.Scene("match");
    other.Meet(player);
    StartOnceTheMateIsReady(run, other, mate);
}

void PlayMember(const Line& other) {
    // Blocks until the leader has said where the server is; if he fails before that, Hear throws
    // and no game is made here.
    drive::GameRun run({.width = 640, .height = 360, .updateUrl = other.Hear()});
    drive::Driver& player = run.Player();
    player.Limit(60s);
    const long long leader = JoinOnInvitation(player, other);
    const Ear ear;
    Chat(player, "Right behind you");
    player.See("Marlin:");
    other.Meet(player);
    player.See("Say that again");
    const engine::Vec2 speak = drive::FindInSight("btn_speak")->worldBounds().centre();
    player.Down(speak);
    player.Wait(1500ms);
    player.Up(speak);
    player.Until("the own voice message", [&] { return ear.speaker == game::HostId(); });
    other.Meet(player);

    player.Scene("match");
    player.Tap("btn_match");
    player.See("The preparation is canceled");
    other.Meet(player);
    MeetInBattle(player, other, leader);
    EXPECT_THAT(run.FailedChecks(), IsEmpty());
}

TEST(TeamFlow, TwoGamesFormATeamChatSpeakAndMeetInOneBattle) {
    test::PlayTwoGames(PlayLeader, PlayMember);
}

/// Forms a team of the two, and leads it into the match room.
long long LeadIntoTheMatchRoom(drive::Driver& player, const Line& other, long long mate) {
    player.Tap("btn_team_war");
    player.Scene("invite");
    g_core->PushEvent(EVENT_INVITE_FRIEND, mate);
    // The member says his word only from the invite scene, so the match room is opened with both
    // in the team.
    other.Meet(player);
    engine::settings().setFlag("guide_team", true);
    player.Tap("btn_match");
    player.Scene("match");
    other.Meet(player);
    return mate;
}

void LeadWhileTheMemberRejoins(const Line& other) {
    drive::GameRun run({.server = {.preset = server::Preset::Veteran}});
    drive::Driver& player = run.Player();
    player.Limit(60s);
    const long long mate = LeadIntoTheMatchRoom(player, other, LogInAsLeader(run, other));

    // The server, and with it the match, stands still while the member waits for an answer in vain.
    other.Meet(player);
    // Unlike Meet, Hear steps no frames while it waits. It takes the member's bare Say; a Meet
    // here would send one word too many, and his first Meet in the battle would return too early.
    other.Hear();
    StartOnceTheMateIsReady(run, other, mate);
}

void RejoinAfterTheGateIsLost(const Line& other) {
    drive::GameRun run({.width = 640, .height = 360, .updateUrl = other.Hear()});
    drive::Driver& player = run.Player();
    player.Limit(60s);
    const long long leader = JoinOnInvitation(player, other);
    other.Meet(player);
    player.Scene("match");
    other.Meet(player);

    // Losing the gate leads to the lobby; the team keeps him, and makes him ready.
    g_connection->QuerySession(eSession_Gate)->Close();
    player.Scene("main");
    player.Tap("btn_team_war");
    // Ends as soon as the scene is there, while the room is still loading, which the next line
    // relies on.
    player.Until("the match room", [] { return game::InScene("match"); });
    ASSERT_TRUE(game::CurrentLayer()->IsLoading());
    other.Meet(player);

    // By the end of this wait the room must have given up loading by itself, as the leader's
    // process is standing in Hear.
    player.Wait(31s);
    player.See("Match error");
    ASSERT_FALSE(game::CurrentLayer()->IsLoading());
    player.Tap("btn_yes");
    player.See("The preparation is canceled");
    // Releases the leader from his Hear. He sends nothing back for it, so a Meet would use up his
    // next word, which is meant for MeetInBattle.
    other.Say("here");
    MeetInBattle(player, other, leader);
    EXPECT_THAT(run.FailedChecks(), IsEmpty());
}

TEST(TeamFlow, AMemberWhoLostHisGateRejoinsTheMatchRoomAndIsNotKeptWaiting) {
    test::PlayTwoGames(LeadWhileTheMemberRejoins, RejoinAfterTheGateIsLost);
}

}  // namespace
