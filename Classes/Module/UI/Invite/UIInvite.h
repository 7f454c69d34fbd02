/*
 * Declares the scene module that holds a team's leader, match type and other members. Scene
 * callbacks, events from other modules and server messages come in through separate handlers that
 * share this state. The invite list and the chat are parts owned by value, and the list gets two
 * callbacks through which it asks about the team.
 */
#pragma once

#include <vector>

#include "Module/Interface/IUIInvite.h"
#include "Module/UI/Invite/InviteList.h"
#include "Module/UI/Invite/TeamChat.h"
#include "Proto/Game.pb.h"

class ISession;

namespace game {

/// The scene "invite", where a team gathers until its leader starts. It also answers leaving and starting for the match
/// room, in whatever scene they are heard.
class UIInvite final : public IUIInvite {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetData(long long leaderId, eMatchType type) override;
    eMatchType GetMatchType() const override { return m_type; }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_btn_match();

    void on_invite_friend(tcore::ICore* core, long long playerId);
    void on_request_friend_status_finish(tcore::ICore* core);
    void on_leave_team(tcore::ICore* core, long long playerId);
    void on_match_req_create_team(tcore::ICore* core);

    void OnSERVER_MATCH_LEADER_READY_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_LEADER_READY_PUSH& push);
    void OnSERVER_LEAVE_TEAM_AWS(tcore::ICore*, ISession*, const oSERVER_LEAVE_TEAM_AWS& answer);
    void OnSERVER_LEAVE_TEAM_PUSH(tcore::ICore*, ISession*, const oSERVER_LEAVE_TEAM_PUSH& push);
    // This answer and the next one need no action here, so the team's state stays as it is.
    void OnSERVER_MATCH_REQUEST_FRIEND_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_REQUEST_FRIEND_AWS&) {}
    void OnSERVER_MATCH_RECV_FRIEND_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_RECV_FRIEND_AWS&) {}
    void OnSERVER_MATCH_TEAM_INFO_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_TEAM_INFO_PUSH& push);
    void OnSERVER_MATCH_TEAM_ADD_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_TEAM_ADD_PUSH& push);
    void OnSERVER_REQUEST_NEARBY_FRIENDS_AWS(tcore::ICore*, ISession*,
                                             const oSERVER_REQUEST_NEARBY_FRIENDS_AWS& answer);

    bool IsLeader() const;
    // Gives `m_members.end()` for an id that is not in the list. The iterator must not be kept
    // across a change to the vector.
    std::vector<oMemberInfo>::iterator FindMember(long long playerId);
    void UpdatePlayerPanel();
    void ShowMember(const engine::Node* panel, const oMemberInfo& member) const;

    long long m_leader = 0;
    eMatchType m_type = single;
    int m_places = 0;
    /// The others, as the server lists them.
    std::vector<oMemberInfo> m_members;

    engine::Ref<engine::Node> m_root;
    // The list asks whether this player leads and whether an id is already in the team. Both
    // lambdas capture `this` and read the state at the time of the call, so the object has to stay
    // at its address. `m_members` is declared earlier and is therefore destroyed later than the
    // list that asks about it.
    InviteList m_invitable{[this] { return IsLeader(); },
                           [this](long long id) { return FindMember(id) != m_members.end(); }};
    TeamChat m_chat;
};

}  // namespace game
