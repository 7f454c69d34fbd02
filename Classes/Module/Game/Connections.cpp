// Logging the connections in, keeping their clocks in step, and opening them again.

#include "Module/Game/Game.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Proto/Framework.pb.h"
#include "Public/Backoff.h"

namespace game {
namespace {

constexpr int kFastSyncMs = 1000;
constexpr int kSlowSyncMs = 15'000;
/// How long the player waits behind the overlay for a connection that is retried, or for a battle that he has joined
/// to tell what it is. Then the wait ends with a warning, and the retries go on.
constexpr int kMostWaitMs = 30'000;

void StopWaiting() {
    if (CurrentLayer()) CurrentLayer()->Loaded();
}

void Wait(const char* text) {
    if (CurrentLayer()) CurrentLayer()->Loading(text);
}

void ConnectLoginServer() {
    g_connection->Connect(g_gamedata->GetHostIP().c_str(), g_gamedata->GetHostPort(), eSession_Login);
}

void Reconnect(const ISession* lost) {
    Wait("Network has disconnected, connect again");
    g_connection->Connect(lost->host.c_str(), lost->port, lost->GetTag());
}

void GiveUpWaiting() {
    EndEveryWait();
    ShowNetworkWarning();
}

void LogIn(ISession* session) {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    oCFPID_LOGIN_REQ request;
    request.set_account(account.account);
    request.set_token(account.token.c_str());
    session->SendProto(CFPID_LOGIN_REQ, request);
}

void SyncClock(eSessionType type, long long nowMs) {
    oCFPID_TICK_SYNC_REQ request;
    request.mutable_sync()->set_client_tick(nowMs);
    g_connection->Send(type, CFPID_TICK_SYNC_REQ, request);
}

}  // namespace

void Game::on_session_connected(tcore::ICore* core, ISession* session) {
    if (session->GetTag() == eSession_Gate) {
        m_gateFailures = 0;
        core->KillTimer(this, kGateWaitTimer);
    } else if (session->GetTag() == eSession_Battle) {
        m_battleFailures = 0;
    }
    // The wait for a battle lasts until its information has come.
    if (session->GetTag() != eSession_Battle) StopWaiting();
    if (session->GetTag() != eSession_Login) LogIn(session);
}

void Game::on_session_connectfaild(tcore::ICore*, ISession* session) {
    switch (session->GetTag()) {
        case eSession_Login:
            if (!CurrentLayer()) return;
            StopWaiting();
            return ShowNotice("Network is abnormal, click to try to connect with the server again", ConnectLoginServer);
        case eSession_Gate:
            m_gateAddress = {session->host, session->port};
            return RetrySoon(kGateRetryTimer, ++m_gateFailures);
        case eSession_Battle:
            m_battleAddress = {session->host, session->port};
            m_battleRetriedFor = m_battlesNamed;
            return RetrySoon(kBattleRetryTimer, ++m_battleFailures);
    }
}

void Game::on_session_disconnected(tcore::ICore* core, ISession* session) {
    if (session->client_closed == 1) return;
    if (session->GetTag() == eSession_Gate) {
        core->KillTimer(this, kGateSyncTimer);
        if (InScene("match") || InScene("invite")) core->ReplaceScene("main");
        Reopen(session, ++m_gateLosses, m_gateAddress, kGateRetryTimer, kGateWaitTimer);
    } else if (session->GetTag() == eSession_Battle) {
        core->KillTimer(this, kBattleSyncTimer);
        core->KillTimer(this, kSlowBattleSyncTimer);
        // A battle that the match room named but whose information has not come yet is joined again too, since the
        // room waits for that information behind its overlay.
        if (m_battleId == 0 && !m_battleIsLoading) return;
        m_battleRetriedFor = m_battlesNamed;
        Reopen(session, ++m_battleLosses, m_battleAddress, kBattleRetryTimer, kBattleWaitTimer);
    } else if (session->GetTag() == eSession_Login) {
        // Lost before it named a gate: without one the game could never reach a team or a battle.
        Reopen(session, ++m_loginLosses, m_loginAddress, kLoginRetryTimer, std::nullopt);
    }
}

void Game::OnSFPID_GATE_INFO_PUSH(tcore::ICore*, ISession* session, const oSFPID_GATE_INFO_PUSH& push) {
    // Only the login server assigns a gate. Taken from another connection it would close that one and lead the game
    // to an address that nobody chose.
    if (session->GetTag() != eSession_Login) return;
    m_loginLosses = 0;
    Wait("Network is connecting now");
    BoundWait(kGateWaitTimer);
    if (push.code() == ERROR_NO_ERROR) {
        m_gateLosses = 0;
        g_connection->Connect(push.info().ip().c_str(), push.info().port(), eSession_Gate);
    } else {
        ConnectLoginServer();
    }
    session->client_closed = 1;
    session->Close();
}

void Game::OnSFPID_LOGIN_AWS(tcore::ICore*, ISession* session, const oSFPID_LOGIN_AWS& answer) {
    if (answer.code() != ERROR_NO_ERROR) {
        // Only the battle's information ends the wait for a battle, and a refused connection never brings it: the
        // wait would cover the alert and keep the player in the room for good.
        if (session->GetTag() == eSession_Battle) {
            g_core->KillTimer(this, kBattleWaitTimer);
            EndEveryWait();
        }
        return ShowAlert("OnSFPID_LOGIN_AWS err", "");
    }
    (session->GetTag() == eSession_Battle ? m_battleLosses : m_gateLosses) = 0;
    StartClockSync(kGateSyncTimer);
}

void Game::SetBattleID(long long id) {
    m_battleId = id;
    ++m_battlesNamed;
    m_battleFailures = 0;
    m_battleLosses = 0;
    BoundWait(kBattleWaitTimer);
}

void Game::StartClockSync(Timer timer) {
    g_core->StartTimer(this, timer, 0, tcore::kUnlimited, timer == kBattleSyncTimer ? kFastSyncMs : kSlowSyncMs);
}

void Game::RetrySoon(Timer timer, int failures) {
    const int pauseMs = tools::RepeatPauseMs(failures);
    g_core->StartTimer(this, timer, pauseMs, 1, pauseMs, m_retries++);
}

void Game::Reopen(const ISession* lost, int losses, Address& address, Timer retryTimer,
                  std::optional<Timer> waitTimer) {
    if (losses > 1) {
        address = {lost->host, lost->port};
        return RetrySoon(retryTimer, losses);
    }
    Reconnect(lost);
    if (waitTimer) BoundWait(*waitTimer);
}

void Game::BoundWait(Timer timer) {
    g_core->KillTimer(this, timer);
    g_core->StartTimer(this, timer, kMostWaitMs, 1, kMostWaitMs);
}

void Game::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long nowMs) {
    switch (id) {
        case kBattleSyncTimer:
        case kSlowBattleSyncTimer: SyncClock(eSession_Battle, nowMs); break;
        case kGateSyncTimer: SyncClock(eSession_Gate, nowMs); break;
        case kGateRetryTimer:
            g_connection->Connect(m_gateAddress.host.c_str(), m_gateAddress.port, eSession_Gate);
            break;
        case kLoginRetryTimer:
            g_connection->Connect(m_loginAddress.host.c_str(), m_loginAddress.port, eSession_Login);
            break;
        case kBattleRetryTimer:
            if (m_battleRetriedFor != m_battlesNamed) break;
            g_connection->Connect(m_battleAddress.host.c_str(), m_battleAddress.port, eSession_Battle);
            break;
        case kGateWaitTimer:
        case kBattleWaitTimer: GiveUpWaiting(); break;
    }
}

}  // namespace game
