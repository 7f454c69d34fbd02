#pragma once

#include "API/ISceneLayer.h"
#include "API/ITimer.h"
#include "Module/Interface/IUIMatch.h"
#include "Module/UI/Match/Loadout.h"
#include "Module/UI/Match/MemberPanels.h"
#include "Proto/Game.pb.h"

class ISession;

namespace game {

/// The scene "match": the members pick what they drive and get ready, the leader starts the matching, and its answer
/// opens the battle connection.
class UIMatch final : public IUIMatch, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SetData(const oSERVER_MATCH_LEADER_READY_PUSH& push) override;
    void SetNeedLoading() override { m_enterWaiting = true; }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_btn_match();
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

    void on_match_select_tank(tcore::ICore* core, const SelectTankObj& choice);
    void on_match_select_plan(tcore::ICore* core);
    void on_leave_team(tcore::ICore* core, long long playerId);
    void on_session_disconnected(tcore::ICore* core, ISession* session);
    void on_tanks_buy_tank_success(tcore::ICore* core, int tankId);
    void on_tanks_buy_skin_success(tcore::ICore* core, int skinId);

    void OnSERVER_MATCH_READY_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_READY_AWS& answer);
    void OnSERVER_MATCH_READY_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_READY_PUSH& push);
    void OnSERVER_MATCH_CANCEL_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_CANCEL_AWS& answer);
    void OnSERVER_MATCH_CANCEL_PUSH(tcore::ICore*, ISession*, const oSERVER_MATCH_CANCEL_PUSH& push);
    void OnSERVER_MATCH_GAME_AWS(tcore::ICore*, ISession*, const oSERVER_MATCH_GAME_AWS& answer);

    bool IsLeader() const;
    bool IsReady() const { return m_status == member_ready; }
    int SecondsLeft() const;
    void ShowMatchButton();
    /// Shows the text, unless it is empty, and bounds the wait for the next answer about the match.
    void WaitForMatch(const std::string& text);
    void StopWaitingForMatch();
    /// Ends every wait of the room, for an answer that refused the match or one that never came.
    void ShowMatchError();
    void RequestMatch();
    void SendReady(eReadyType type);

    /// In server time.
    long long m_deadline = 0;
    long long m_leader = 0;
    eMatchType m_type = single;
    eMemberStatus m_status = not_ready;
    bool m_enterWaiting = false;
    /// From the match request until its last answer, or until the gate that would bring it is lost: a second one
    /// would start a second match.
    bool m_matchRequested = false;
    bool m_waitingForMatch = false;

    engine::Ref<engine::Button> m_matchButton;
    MemberPanels m_members;
    Loadout m_loadout{{.isReady = [this] { return IsReady(); }, .onSkinChosen = [this] { SendReady(select_info); }}};
};

}  // namespace game
