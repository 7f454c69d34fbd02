/*
 * Runs the panel on which a player picks a tank to return with, or gives up, before a countdown
 * ends. OpenAfterDeath and Open share StartChoosing, which ends an earlier round, preselects a
 * tank, builds the rows and starts the countdown; they differ in when the panel appears. The
 * buttons work on the chosen tank id, and either answer leaves as a revive request on the battle
 * session. Load must run before the rest of the class, which uses the panel it creates.
 */
#include "Module/UI/War/TankChooser.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/ICamera.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/GoodsRow.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {
namespace {

// OnTimer tells the two timers apart by these ids, so they must differ.
constexpr int kCountdownTimer = 42;
constexpr int kShowPanelTimer = 43;
constexpr int kSecondMs = 1000;
constexpr int kShowDelayMs = 2000;

/// A list places its rows in the order of their z.
enum RowZ { kHeldZ, kForSaleZ, kDamagedZ };

/// One that the player holds, or could buy.
bool IsAnyTankLeft() {
    const AccountTanks& held = g_gamedata->GetAccountTanks();
    const auto isToBeHad = [&held](const auto& entry) {
        return entry.second.goods_id != kGoodsObtainedElsewhere && !held.damaged_tanks.contains(entry.first);
    };
    // The first test finds undamaged tanks that can be bought, the second held ones that can't. It
    // takes the damaged tanks to be among the held: with 3 held and 2 damaged, 3 > 2 means that
    // one is left.
    return std::ranges::any_of(g_config->GetAllRoleInfo(), isToBeHad) || held.tanks.size() > held.damaged_tanks.size();
}

bool SendAnswer(eReviveType type, int tankId) {
    oCLIENT_EXPEDITION_REVIVE_REQ request;
    request.set_revive_type(type);
    request.set_tank_id(tankId);
    const bool sent = g_connection->Send(eSession_Battle, CLIENT_EXPEDITION_REVIVE_REQ, request);
    if (!sent) ShowNetworkWarning();
    return sent;
}

}  // namespace

void FollowTeamMate() {
    for (const oObject& entry : g_gamedata->GetWarInfo().player()) {
        const IObject* tank = FindTank(entry.id());
        if (tank && SideOf(tank) == kSideFriend && g_fsm->CurrentState(entry.id()) != kStateDeath) {
            g_camera->SetFollow(entry.id());
        }
    }
}

void TankChooser::Load() {
    m_panel = LoadPiece("expedition_reborn", "pnl_expedition_reborn");
    OnPress(m_panel, "btn_reborn", [this] { on_click_expeditionwar_btn_reborn(); });
    OnPress(m_panel, "btn_give_up", [this] {
        Ask("Are you sure you want to give up this challenge?", [this] { on_click_expeditionwar_btn_give_up(); });
    });
}

void TankChooser::OpenAfterDeath() {
    StartChoosing(kSecondsToChoose);
    // The countdown is already running during this delay, so about 2 of the 20 seconds are gone
    // when the panel appears.
    g_core->StartTimer(this, kShowPanelTimer, kShowDelayMs, 1, kShowDelayMs);
}

void TankChooser::Open(int secondsLeft) {
    StartChoosing(secondsLeft);
    ShowPopUpCentred(m_panel);
}

void TankChooser::Close() {
    g_core->KillTimer(this, kCountdownTimer);
    // Without this, a panel closed within its delay would still pop up.
    g_core->KillTimer(this, kShowPanelTimer);
    m_panel->removeFromParent();
}

void TankChooser::StartChoosing(int seconds) {
    Close();
    // When no undamaged tank is held, the former choice stays; the reborn button checks it again
    // before sending.
    if (const AccountTank* first = g_gamedata->GetAccountTanks().GetExpeditionFirstUndamageTank()) {
        m_chosenTank = first->tank_id;
    }
    UpdateTankinfo();
    m_secondsLeft = seconds;
    ShowCountdown();
    // One tick per second, as many as there are seconds: 20 ticks take m_secondsLeft from 20 to 0,
    // where OnTimer removes the panel.
    g_core->StartTimer(this, kCountdownTimer, kSecondMs, seconds, kSecondMs);
}

void TankChooser::ShowCountdown() const {
    SetText(m_panel, "btn_reborn/txt_time_reborn_expedition", m_secondsLeft);
}

void TankChooser::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    if (id == kCountdownTimer) {
        --m_secondsLeft;
        ShowCountdown();
        if (m_secondsLeft == 0) m_panel->removeFromParent();
    } else if (IsAnyTankLeft()) {
        ShowPopUpCentred(m_panel);
    } else {
        ShowNotice("All tanks damaged and can't be recovered", [this] { on_click_expeditionwar_btn_give_up(); });
    }
}

void TankChooser::UpdateTankinfo() {
    engine::Node* list = Find(m_panel, "lsv_tanks");
    list->removeAllChildren();
    m_rows.clear();
    for (const auto& [id, role] : g_config->GetAllRoleInfo()) {
        const engine::Ref<engine::Node> row = Find(m_panel, "pnl_tank_item")->clone();
        const bool held = ShowTankRow(row, role);
        // A tank that is neither held nor for sale gets no row.
        if (!held && role.goods_id == kGoodsObtainedElsewhere) continue;
        // The handler keeps held as it was when the row was built, so after a purchase
        // UpdateTankinfo has to run again before the button chooses the tank instead of asking to
        // buy it.
        OnRelease(row, "btn_board", [this, held, tankId = id] {
            if (!held) return g_core->PushEvent(EVENT_TANKS_BUY_TANK, tankId);
            PlayTankVoice(tankId);
            UpdateTankBtn(tankId);
        });
        m_rows[id] = row;
        // Damage is tested first, so a damaged tank goes last whether or not it is held.
        list->addChild(row, LockDamageTankBtn(row, id) ? kDamagedZ : held ? kHeldZ : kForSaleZ);
    }
    // The rows were just replaced, so the choice has to be marked again on the new ones.
    UpdateTankBtn(m_chosenTank);
}

void TankChooser::UpdateTankBtn(int tankId) {
    m_chosenTank = tankId;
    for (const auto& [id, row] : m_rows) SetRowChosen(row, id == tankId);
}

void TankChooser::on_click_expeditionwar_btn_reborn() const {
    const AccountTanks& held = g_gamedata->GetAccountTanks();
    // Stops a choice that can't fight, such as the initial 0, a tank still for sale or a damaged
    // one.
    if (!held.tanks.contains(m_chosenTank) || held.damaged_tanks.contains(m_chosenTank)) return;
    // The loading notice appears only if the request was sent; after a failed send the player can
    // press again.
    if (SendAnswer(revive, m_chosenTank)) CurrentLayer()->Loading("Under recovery");
}

void TankChooser::on_click_expeditionwar_btn_give_up() {
    FollowTeamMate();
    SendAnswer(giveup, 0);
    Close();
}

}  // namespace game
