// The ways in which a battle ends.

#include <vector>

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Game/Game.h"
#include "Module/Game/Players.h"
#include "Module/Interface/IBullet.h"
#include "Module/Interface/IComponent.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"

namespace game {
namespace {

/// A copy, because the rows go while it is walked.
std::vector<long long> IdsIn(int tableIndex) {
    const ITable* table = BattleTable(tableIndex);
    return table ? table->CopyColumn(dc::kKeyColumn) : std::vector<long long>();
}

void RecoverBullets() {
    for (const long long id : IdsIn(dc::battle::kBulletTable)) g_bullet->RecoverBullet(id);
}

bool HostIsAlive() {
    const int state = g_fsm->CurrentState(HostId());
    return state != kStateDeath && state != kNoState;
}

/// At the end of a battle `ended` is that battle, and its host, when alive, is reported at his row.
void ReleasePlayers(const IObject* ended = nullptr) {
    for (const long long id : IdsIn(dc::battle::kPlayerTable)) {
        IObject* tank = FindTank(id);
        if (!TCHECK(tank)) continue;
        if (ended && id == HostId() && HostIsAlive()) TrackFor(ended->GetID(), "bosswar_alive_playernum");
        ReleasePlayer(tank);
    }
}

void DestroyContents() {
    for (const int index : {dc::battle::kBulletTable, dc::battle::kPlayerTable, dc::battle::kPropTable}) {
        for (const long long id : IdsIn(index)) {
            if (IObject* object = g_dccenter->FindObject(id)) g_dccenter->Recove(object);
        }
        if (ITable* table = BattleTable(index)) table->ClearRows();
    }
}

void ReleaseControls() {
    g_component->ClearJoyButton();
    g_component->ClearJoyStick();
}

}  // namespace

void Game::OnSERVER_GAME_END_PUSH(tcore::ICore*, ISession*, const oSERVER_GAME_END_PUSH&) {
    EndBattle();
}

void Game::OnSERVER_GAME_ALREADY_OVER(tcore::ICore* core, ISession*, const oSERVER_GAME_ALREADY_OVER&) {
    CleanWar();
    RecoverBattle();
    ReleaseControls();
    m_battleIsLoading = false;
    core->ReplaceScene("main");
}

void Game::on_settlement_over(tcore::ICore*) {
    if (GetBattle() && !m_battleIsEnded) EndBattle();
    RecoverBattle();
    CloseBattleConnection();
}

void Game::on_leave_war(tcore::ICore*) {
    EndBattle();
    RecoverBattle();
    // A battle left before its settlement, as a story level that is quit, would go on delivering on its connection,
    // and a later battle's connection would take the place of one still open. A scene that makes way for the next
    // battle leaves that battle's connection open.
    if (!m_battleIsLoading) CloseBattleConnection();
}

void Game::OnObjectDestory(tcore::ICore*, IObject* object) {
    RemoveView(object);
    // The host has the same id in the next battle, and must not find the state that it had in this one.
    g_fsm->ReleaseFsm(object->GetID());
}

void Game::EndBattle() {
    g_core->PushEvent(EVENT_BATTLE_OVER);
    g_core->StopBGM();
    IObject* battle = GetBattle();
    if (!battle) return;

    m_battleIsEnded = true;
    RecoverBullets();
    ReleasePlayers(battle);
    ReleaseControls();
    g_core->PushEvent(EVENT_WAR_END, battle);
}

void Game::CloseBattleConnection() {
    g_core->KillTimer(this, kBattleWaitTimer);
    g_core->KillTimer(this, kBattleSyncTimer);
    g_core->KillTimer(this, kSlowBattleSyncTimer);
    if (ISession* session = g_connection->QuerySession(eSession_Battle)) session->Close();
}

void Game::CleanWar() {
    RecoverBullets();
    ReleasePlayers();
    DestroyContents();
}

void Game::RecoverBattle() {
    // Bullets fired after the end are recovered like the others, so that their timers go with them.
    RecoverBullets();
    DestroyContents();
    if (IObject* battle = GetBattle()) g_dccenter->Recove(battle);
    m_battleId = 0;
}

}  // namespace game
