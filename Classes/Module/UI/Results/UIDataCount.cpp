/*
 * Receives the settlement of a battle and passes it to the results of the matching mode. Entering
 * a battle scene records the account's level and standing in m_pages and sets
 * m_awaitingSettlement, which lets one settlement through. The handler for SERVER_GAME_SETTLEMENT
 * then has Settle choose the mode, announces the end and closes the session. The reward, level-up
 * and badge displays are also offered to the rest of the game through the same pages.
 */
#include "Module/UI/Results/UIDataCount.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace game {
namespace {

/// By `eMatchType`.
constexpr const char* kFinishEvents[eMatchType_ARRAYSIZE] = {
    "chaoswar_finish_num", "teamwar_finish_num", "expedition_finish_num", "bosswar_finish_num", "plotwar_finish_num"};

}  // namespace

bool UIDataCount::Initialize(tcore::ICore*) {
    g_uidatacount = this;
    return true;
}

bool UIDataCount::Launch(tcore::ICore*) {
    // All battle scenes share these handlers, so the entry values are recorded whatever the mode.
    for (const char* battleScene : kBattleScenes) {
        RegisterScene(battleScene, HANDLER(UIDataCount::on_scene_init), HANDLER(UIDataCount::on_scene_enter),
                      HANDLER(UIDataCount::on_scene_exit));
    }
    g_connection->Register(SERVER_GAME_SETTLEMENT, HANDLER(UIDataCount::OnSERVER_GAME_SETTLEMENT));
    m_pages.rewards.Load();
    m_pages.levelUp.Load();
    m_pages.ending.Load();
    m_ranked.Load();
    m_modes.Load();
    return true;
}

void UIDataCount::get_reward_display(tcore::ICore*, const std::vector<oReward_Display_Params>& rewards,
                                     std::function<void()> onDone) {
    m_pages.rewards.Show(rewards, std::move(onDone));
}

void UIDataCount::rank_star_display(int star, engine::ListView* upperRow, engine::ListView* lowerRow,
                                    engine::ImageView* badge, int rankId, engine::Text* name) {
    ShowRankBadge({rankId, star}, upperRow, lowerRow, badge, name);
}

void UIDataCount::on_account_level_up(tcore::ICore*, int level, std::function<void()> onConfirm) {
    m_pages.levelUp.Show(level, std::move(onConfirm));
}

void UIDataCount::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    SetVisible(layer->GetUIRoot(), "pnl_ending", false);
}

void UIDataCount::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    m_awaitingSettlement = true;
    const AccountDetail& detail = g_gamedata->GetAccountDetail();
    // Recorded now because settling overwrites the account, and the rank and level-up pages need
    // the old values to show a change.
    m_pages.standingAtEntry = {detail.rank_id, detail.star};
    m_pages.levelAtEntry = g_gamedata->GetAccountInfo().level;
    // Limits the hiding of the page buttons to the chaos battle's scene; the other modes enter
    // with the buttons as they are.
    if (InScene(kBattleScenes[single])) m_ranked.HidePageButtons();
}

void UIDataCount::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    // A settlement that arrives after the scene is left is no longer applied, though its session
    // is still closed.
    m_awaitingSettlement = false;
}

void UIDataCount::OnSERVER_GAME_SETTLEMENT(tcore::ICore* core, ISession* session,
                                           const oSERVER_GAME_SETTLEMENT& settlement) {
    // A battle is settled on its own connection. From another one a settlement would pay for a battle that that server
    // never held, and end the connection it came on, such as the gate's.
    if (session->GetTag() != eSession_Battle) return;
    // A second settlement must not pay twice, and outside a battle scene there is nothing to show one on.
    if (m_awaitingSettlement && !Settle(settlement)) return;
    // Reached after a completed settlement, and also when none was awaited. If Settle returns
    // false, the flag and the session both stay as they are, and a later settlement can still be
    // taken.
    m_awaitingSettlement = false;
    core->PushEvent(EVENT_SETTLEMENT_OVER);
    session->Close();
}

// Returns false when a plot battle's settlement does not complete the battle; all other types
// return true.
bool UIDataCount::Settle(const oSERVER_GAME_SETTLEMENT& settlement) {
    SetVisible(CurrentRoot(), "pnl_base", false);
    Track("allwar_finish_num");
    switch (settlement.type()) {
        case single: m_ranked.ChaoswarSettlement(settlement); break;
        case team: m_ranked.TeamwarSettlement(settlement); break;
        case expedition: m_modes.ExpeditionwarSettlement(settlement); break;
        case boss: m_modes.BossSettlement(settlement); break;
        case plot:
            if (!m_modes.PlotwarSettlement(settlement)) return false;
            break;
        // Returns at once, because an unknown type has no entry in kFinishEvents and must not be
        // used as an index.
        default: m_pages.ending.Play(Ending::Kind::End, [] { g_core->ReplaceScene("main"); }); return true;
    }
    // The type is the index, so the names in the table have to stay in the order of eMatchType.
    Track(kFinishEvents[settlement.type()]);
    return true;
}

}  // namespace game
