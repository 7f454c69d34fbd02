/*
 * Keeps a short list of recent kills on screen. A kill message adds a row with its own timer, and
 * a row leaves when its time is up or when a newer one needs the place. List and template are
 * loaded once and reused, so Attach has to empty the list for a new layer.
 */
#include "Module/UI/Toolkit/KillFeed.h"

#include "Module/Common/BattleObjects.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"

namespace game {
namespace {

constexpr int kRowTimer = 21;
constexpr int kRowLifeMs = 4000;
constexpr std::size_t kMostRows = 6;

}  // namespace

void KillFeed::Load() {
    m_list = LoadPiece("killinfo", "lsv_killing");
    m_rowTemplate = LoadPiece("killinfo", "pnl_kill_info");
    g_core->RegisterEvent(EVENT_UI_KILLMESSAGE_OVER, HANDLER(KillFeed::on_ui_killmessage_over));
    g_core->RegisterEvent(EVENT_KILL_MESSAGE, HANDLER(KillFeed::on_kill_message));
}

void KillFeed::Attach(tcore::ISceneLayer* layer) {
    // Timers are found through the tags of the rows, so they must be stopped before the rows are
    // removed.
    on_ui_killmessage_over(g_core);
    m_list->removeAllChildren();
    AttachAt(layer, "node_lsv_killing", m_list);
}

void KillFeed::Add(const std::string& killerName, const std::string& deadName) {
    // Makes room before adding, so the list never exceeds six rows.
    if (m_list->children().size() >= kMostRows) RemoveOldest();
    engine::Node* row = AddRow(m_list, m_rowTemplate);
    SetText(row, "txt_killer_name", killerName);
    SetText(row, "txt_death_name", deadName);
    // The growing number gives a row its own timer, apart from the others under the same timer id.
    row->setTag(++m_lastRow);
    g_core->StartTimer(this, kRowTimer, kRowLifeMs, 1, kRowLifeMs, row->tag());
}

void KillFeed::on_kill_message(tcore::ICore*, const oSERVER_DEATH_PUSH& push) {
    const IObject* dead = FindTank(push.death_player());
    const IObject* killer = FindTank(push.shot_player());
    // The victim may be any tank that is found, but the killer must be a player's.
    if (!dead || !killer || !IsPlayerTank(killer)) return;
    Add(killer->GetAttrString(dc::player::player_name), dead->GetAttrString(dc::player::player_name));
}

// Stops the timers but leaves the rows in place.
void KillFeed::on_ui_killmessage_over(tcore::ICore* core) {
    for (const auto& row : m_list->children()) core->KillTimer(this, kRowTimer, row->tag());
}

void KillFeed::OnTimer(tcore::ICore*, int, const tcore::IContext&, long long) {
    // Rows all live 4000 ms and are added in order, so the timer that fires belongs to the oldest
    // one.
    RemoveOldest();
}

void KillFeed::RemoveOldest() {
    if (m_list->children().empty()) return;
    engine::Node* oldest = m_list->children().front();
    // The timer of a row that is pushed out would take the next one before its time.
    g_core->KillTimer(this, kRowTimer, oldest->tag());
    oldest->removeFromParent();
}

}  // namespace game
