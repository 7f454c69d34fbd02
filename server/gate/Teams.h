#pragma once

#include <list>

#include "Proto/Game.pb.h"
#include "server/gate/Team.h"

namespace server {

class Accounts;
class Arena;
class Sessions;

/// The gate's teams, from the first request to the battle. A team never waits for another: bots fill its battle.
class Teams {
public:
    Teams(const Accounts& accounts, Sessions& gate, Arena& arena);

    /// In the match room or in a battle, where nobody is disturbed.
    bool IsPlaying(AccountId account);
    void OnLoggedOut(AccountId account);
    /// Sends to battle the teams that are ready or out of time.
    void StartDue(std::int64_t nowMs);

private:
    struct Choice {
        int tank = 0;
        int skin = 0;
        int plan = 0;

        template <typename Request>
        static Choice Of(const Request& request) {
            return {request.tank_id(), request.skin_id(), request.plan_id()};
        }
    };

    // The team room
    void OnCreate(AccountId sender, const oCLIENT_CREATE_TEAM_REQ& request);
    void OnInvite(AccountId sender, const oCLIENT_MATCH_REQUEST_FRIEND_REQ& request);
    void OnAccept(AccountId sender, const oCLIENT_MATCH_RECV_FRIEND_REQ& request);
    void OnLeave(AccountId sender, const oCLIENT_LEAVE_TEAM_REQ&);
    void OnChat(AccountId sender, const oCFPID_CHAT_REQ& request);
    FError Create(const Account& leader, const oCLIENT_CREATE_TEAM_REQ& request);
    FError Invite(AccountId leader, AccountId guest);
    FError Accept(const Account& guest, const oCLIENT_MATCH_RECV_FRIEND_REQ& request);

    // The match room
    void OnLeaderReady(AccountId sender, const oCLIENT_MATCH_LEADER_READY_REQ&);
    void OnReady(AccountId sender, const oCLIENT_MATCH_READY_REQ& request);
    void OnCancel(AccountId sender, const oCLIENT_MATCH_CANCEL_REQ&);
    void OnMatch(AccountId sender, const oCLIENT_MATCH_GAME_REQ& request);
    FError Choose(AccountId account, Choice choice);
    void SetReady(Team& team, AccountId account);
    void Start(const Team& team);

    Team* TeamOf(AccountId account);
    /// Null when the account's team is at another stage.
    Team* TeamOf(AccountId account, Team::Stage stage);
    FError Admit(const Account& account, const Team& team) const;
    std::optional<Team::Member> Enlist(const Account& account, eMatchType mode, Choice choice) const;
    void Add(Team& team, const Team::Member& member);
    void Remove(AccountId account);
    void Disband(const Team& team);
    void Tell(const Team& team, int id, const google::protobuf::MessageLite& message, AccountId except = 0) const;

    const Accounts& m_accounts;
    Sessions& m_gate;
    Arena& m_arena;
    std::list<Team> m_teams;
};

}  // namespace server
