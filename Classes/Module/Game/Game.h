#pragma once

#include <optional>
#include <string>

#include "API/ISceneLayer.h"
#include "API/ITimer.h"
#include "Module/Interface/IGame.h"

class ISession;
class oSERVER_ATTR_CHANGE_PUSH;
class oSERVER_DEATH_PUSH;
class oSERVER_ENERGY_RECOVER;
class oSERVER_EXPEDITION_RELIVE_PUSH;
class oSERVER_GAME_ALREADY_OVER;
class oSERVER_GAME_END_PUSH;
class oSERVER_GAME_INFO;
class oSERVER_HP_RECOVER;
class oSERVER_MONSTER_DEATH_PUSH;
class oSERVER_MONSTER_PUSH;
class oSERVER_RELIVE_PUSH;
class oSFPID_GATE_INFO_PUSH;
class oSFPID_LOGIN_AWS;

namespace game {

/// A battle ends in two stages. Its end takes away views, state machines and controls; its objects stay for the result
/// pages to read, until the settlement is over or the scene is left.
class Game final : public IGame, public tcore::ITimer {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    IObject* GetBattle() override;
    void SetBattleID(long long id) override;

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    enum Timer {
        kBattleSyncTimer = 0,
        kGateSyncTimer = 1,
        kSlowBattleSyncTimer = 2,
        kGateRetryTimer = 35,
        kBattleRetryTimer = 36,
        kGateWaitTimer = 37,
        kBattleWaitTimer = 38,
        kLoginRetryTimer = 39,
    };

    struct Address {
        std::string host = {};
        int port = 0;
    };

    // Connections.cpp
    void on_session_connected(tcore::ICore* core, ISession* session);
    void on_session_connectfaild(tcore::ICore* core, ISession* session);
    void on_session_disconnected(tcore::ICore* core, ISession* session);
    void OnSFPID_GATE_INFO_PUSH(tcore::ICore* core, ISession* session, const oSFPID_GATE_INFO_PUSH& push);
    void OnSFPID_LOGIN_AWS(tcore::ICore* core, ISession* session, const oSFPID_LOGIN_AWS& answer);
    void StartClockSync(Timer timer);
    /// `failures` counts those of that connection in a row, this one too.
    void RetrySoon(Timer timer, int failures);
    /// Opens a lost connection again: the first loss in a row at once, behind the overlay, whose wait `waitTimer`
    /// bounds, if any; a later one after the pause of `retryTimer`, with the overlay left as it is.
    void Reopen(const ISession* lost, int losses, Address& address, Timer retryTimer, std::optional<Timer> waitTimer);
    /// Bounds a wait of the player's for a connection, or for a battle's information, which the timer's end gives up.
    void BoundWait(Timer timer);

    // BattleStart.cpp
    void OnSERVER_GAME_INFO(tcore::ICore* core, ISession* session, const oSERVER_GAME_INFO& info);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);

    // Pushes.cpp
    void OnSERVER_DEATH_PUSH(tcore::ICore* core, ISession* session, const oSERVER_DEATH_PUSH& push);
    void OnSERVER_RELIVE_PUSH(tcore::ICore* core, ISession* session, const oSERVER_RELIVE_PUSH& push);
    void OnSERVER_EXPEDITION_RELIVE_PUSH(tcore::ICore* core, ISession* session,
                                         const oSERVER_EXPEDITION_RELIVE_PUSH& push);
    void OnSERVER_ATTR_CHANGE_PUSH(tcore::ICore* core, ISession* session, const oSERVER_ATTR_CHANGE_PUSH& push);
    void OnSERVER_ENERGY_RECOVER(tcore::ICore* core, ISession* session, const oSERVER_ENERGY_RECOVER& push);
    void OnSERVER_HP_RECOVER(tcore::ICore* core, ISession* session, const oSERVER_HP_RECOVER& push);
    void OnSERVER_MONSTER_PUSH(tcore::ICore* core, ISession* session, const oSERVER_MONSTER_PUSH& push);
    void OnSERVER_MONSTER_DEATH_PUSH(tcore::ICore* core, ISession* session, const oSERVER_MONSTER_DEATH_PUSH& push);

    // BattleEnd.cpp
    void OnSERVER_GAME_END_PUSH(tcore::ICore* core, ISession* session, const oSERVER_GAME_END_PUSH& push);
    void OnSERVER_GAME_ALREADY_OVER(tcore::ICore* core, ISession* session, const oSERVER_GAME_ALREADY_OVER& push);
    void on_settlement_over(tcore::ICore* core);
    void on_leave_war(tcore::ICore* core);
    void OnObjectDestory(tcore::ICore* core, IObject* object);
    void EndBattle();
    /// Its clock goes with it, also when the game closes it itself.
    void CloseBattleConnection();
    /// Releases and destroys everything in the battle, but not the battle itself.
    void CleanWar();
    /// Destroys the battle with all that is left in it, and tells nobody.
    void RecoverBattle();

    long long m_battleId = 0;
    /// From the battle information until its scene is entered.
    bool m_battleIsLoading = false;
    /// Whether the battle's end has taken its views and controls away. A settlement that comes first does so itself.
    bool m_battleIsEnded = false;
    Address m_gateAddress;
    Address m_battleAddress;
    /// Counts the battles that the match screens named before joining them, so that a retry of a lost battle
    /// connection can tell that another one has been joined since, whose connection it would stand beside.
    int m_battlesNamed = 0;
    /// The count when the battle connection that is retried failed.
    int m_battleRetriedFor = 0;
    /// The context of the next retry timer. An attempt that fails at once does so inside the timer before it.
    int m_retries = 0;
    /// The failures in a row of each connection, since it was last up.
    int m_gateFailures = 0;
    int m_battleFailures = 0;
    /// The losses in a row of each connection, since it last did what it is for (logged in, or named a gate) or was
    /// named anew. A server that takes every connection and drops it at once would otherwise have it opened again as
    /// fast as it goes.
    int m_loginLosses = 0;
    int m_gateLosses = 0;
    int m_battleLosses = 0;
    Address m_loginAddress;
};

}  // namespace game
