/*
 * Runs the wait between the host's death and his return. Start writes the killer's name and sets
 * two timers: one shows the panel after a delay, the other counts the seconds down and hides it at
 * zero. The button asks the battle server for an earlier revival.
 */
#include "Module/UI/Toolkit/RevivePanel.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {
namespace {

constexpr int kReviveCountdownTimer = 40;
constexpr int kShowPanelTimer = 41;
constexpr int kCountdownSeconds = 5;
constexpr int kSecondMs = 1000;
constexpr int kShowDelayMs = 2000;

bool HostIsDead() {
    return g_fsm->CurrentState(HostId()) == kStateDeath;
}

void RequestRevival() {
    // The host may be alive again by the time the button is pressed, and then nothing is sent.
    if (!HostIsDead()) return;
    if (!g_connection->Send(eSession_Battle, CLIENT_REVIVE_REQ, oCLIENT_REVIVE_REQ())) ShowNetworkWarning();
}

}  // namespace

void RevivePanel::Load() {
    g_pnl_reborn = LoadPiece("reborn", "pnl_reborn");
    OnPress(g_pnl_reborn, "btn_reborn", RequestRevival);
}

void RevivePanel::Attach(tcore::ISceneLayer* layer) {
    Find(layer->GetUIRoot(), "pnl_base")->addChild(g_pnl_reborn);
    g_pnl_reborn->setVisible(false);
}

void RevivePanel::Start(const IObject* killer) {
    // Timers left from an earlier death would go on lowering the new count, so they end first.
    Stop();
    m_secondsLeft = kCountdownSeconds;
    SetText(g_pnl_reborn, "txt_killername", killer ? killer->GetAttrString(dc::player::player_name) : "");
    SetText(g_pnl_reborn, "txt_timecount", m_secondsLeft);
    g_core->StartTimer(this, kShowPanelTimer, kShowDelayMs, 1, kShowDelayMs);
    g_core->StartTimer(this, kReviveCountdownTimer, kSecondMs, kCountdownSeconds, kSecondMs);
}

void RevivePanel::Stop() {
    g_core->KillTimer(this, kShowPanelTimer);
    g_core->KillTimer(this, kReviveCountdownTimer);
}

void RevivePanel::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    // The host may have come back within the two seconds, so his state is read again before the
    // panel is shown.
    if (id == kShowPanelTimer) return g_pnl_reborn->setVisible(HostIsDead());
    // Five ticks take the text from 5 through 4, 3, 2 and 1 to 0. The count already runs while the
    // panel is still hidden.
    SetText(g_pnl_reborn, "txt_timecount", --m_secondsLeft);
    if (m_secondsLeft == 0) g_pnl_reborn->setVisible(false);
}

}  // namespace game
