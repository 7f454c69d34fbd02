/*
 * Publishes the module through g_game at start-up, and at launch subscribes its handlers to server
 * messages, session and battle events, scene entries and the destruction of objects. The handlers
 * all belong to this one instance and so share its battle id, which GetBattle turns into the
 * living battle object.
 */
#include "Module/Game/Game.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {

bool Game::Initialize(tcore::ICore*) {
    g_game = this;
    return true;
}

// Initialize touches no other module, while this already calls g_connection and g_dccenter, so
// both must be set before it runs.
bool Game::Launch(tcore::ICore* core) {
    g_connection->Register(SFPID_GATE_INFO_PUSH, HANDLER(Game::OnSFPID_GATE_INFO_PUSH));
    g_connection->Register(SFPID_LOGIN_AWS, HANDLER(Game::OnSFPID_LOGIN_AWS));
    g_connection->Register(SERVER_GAME_INFO, HANDLER(Game::OnSERVER_GAME_INFO));
    g_connection->Register(SERVER_GAME_END_PUSH, HANDLER(Game::OnSERVER_GAME_END_PUSH));
    g_connection->Register(SERVER_GAME_ALREADY_OVER, HANDLER(Game::OnSERVER_GAME_ALREADY_OVER));
    g_connection->Register(SERVER_DEATH_PUSH, HANDLER(Game::OnSERVER_DEATH_PUSH));
    g_connection->Register(SERVER_RELIVE_PUSH, HANDLER(Game::OnSERVER_RELIVE_PUSH));
    g_connection->Register(SERVER_EXPEDITION_RELIVE_PUSH, HANDLER(Game::OnSERVER_EXPEDITION_RELIVE_PUSH));
    g_connection->Register(SERVER_ATTR_CHANGE_PUSH, HANDLER(Game::OnSERVER_ATTR_CHANGE_PUSH));
    g_connection->Register(SERVER_ENERGY_RECOVER, HANDLER(Game::OnSERVER_ENERGY_RECOVER));
    g_connection->Register(SERVER_HP_RECOVER, HANDLER(Game::OnSERVER_HP_RECOVER));
    g_connection->Register(SERVER_MONSTER_PUSH, HANDLER(Game::OnSERVER_MONSTER_PUSH));
    g_connection->Register(SERVER_MONSTER_DEATH_PUSH, HANDLER(Game::OnSERVER_MONSTER_DEATH_PUSH));

    core->RegisterEvent(EVENT_SESSION_CONNECTED, HANDLER(Game::on_session_connected));
    core->RegisterEvent(EVENT_SESSION_CONNECT_FAILED, HANDLER(Game::on_session_connectfaild));
    core->RegisterEvent(EVENT_SESSION_DISCONNECTED, HANDLER(Game::on_session_disconnected));
    // The battle scenes share one handler; a scene whose name is not in kBattleScenes gets no
    // on_scene_enter from here.
    for (const char* name : kBattleScenes) {
        core->RegisterSceneEvent(name, tcore::eScene_Enter, HANDLER(Game::on_scene_enter));
    }
    core->RegisterEvent(EVENT_SETTLEMENT_OVER, HANDLER(Game::on_settlement_over));
    core->RegisterEvent(EVENT_LEAVE_WAR, HANDLER(Game::on_leave_war));
    g_dccenter->RegisterAnyDestoryedCall(HANDLER(Game::OnObjectDestory));
    return true;
}

// The object is looked up anew on each call, so no pointer to a destroyed battle is kept. An id
// other than 0 does not promise an object, since SetBattleID stores the id without making one;
// callers have to check for null.
IObject* Game::GetBattle() {
    return m_battleId != 0 ? g_dccenter->FindObject(m_battleId) : nullptr;
}

}  // namespace game
