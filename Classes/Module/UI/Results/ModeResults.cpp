/*
 * Turns the server's settlement of a boss, story or expedition battle into what the player sees.
 * Each path reads the result, plays an ending, and hands the continue button a callback that deals
 * the rewards and goes back to a lobby. Account data changes at different moments: the
 * expedition's progress and the boss battle's tank counts before the button is pressed, the
 * story's level and the expedition's tank counts after it. The ending, the level-up page and the
 * level at entry are shared through m_pages.
 */
#include "Module/UI/Results/ModeResults.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/Reply.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

/// A boss that keeps more of its life than this, in percent, pays nothing.
constexpr int kMostLifeLeftForRewards = 79;

// Keeps the pointer, not the text, so the name must outlive the callback, as a string literal
// does.
std::function<void()> GoTo(const char* scene) {
    return [scene] { g_core->ReplaceScene(scene); };
}

/// The "value" of a settlement's text; missing unless its "code" is 0.
JsonNode ResultOf(const oSERVER_GAME_SETTLEMENT& settlement) {
    const Reply reply(settlement.aws());
    return reply.Succeeded() ? reply.Value() : JsonNode();
}

/// The player's own row among those that have a list of rewards and pass `isComplete`, or a missing node.
template <class Test>
JsonNode OwnRow(const JsonNode& rows, Test isComplete) {
    for (const JsonNode& row : rows.Items()) {
        if (row["account"].TextInt64() == HostId() && row["reward"].IsArray() && isComplete(row)) return row;
    }
    return {};
}

/// Counts a battle for the "tank_id" and "skin_id" of the record.
void CountBattleOf(const JsonNode& used) {
    const int tankId = used["tank_id"].TextInt().value_or(0);
    AccountTanks& tanks = g_gamedata->GetAccountTanks();
    tanks.UpdateTankFreeTimes(tankId);
    tanks.UpdateSkinFreeTimes(used["skin_id"].TextInt().value_or(0));
    tanks.UpdateTankUseTimes(tankId);
    g_gamedata->GetAccountDetail().UpdateTankUseTimes(tankId);
}

/// Only a win against the next enemy moves the ladder on.
void AdvanceExpedition() {
    const int enemy = g_gamedata->GetWarInfo().id();
    const oExpeditionConfig* record = g_config->GetAllExpeditionConfig().Find(enemy);
    int& progress = g_gamedata->GetAccountInfo().expedition_progress;
    // The record names the enemy that must be beaten before it. With a progress of 4, beating
    // enemy 5, whose pre_plot is 4, gives 5; beating enemy 3 again changes nothing.
    if (TCHECK(record, "cant find expedition : %d", enemy) && record->pre_plot == progress) progress = enemy;
}

void ApplyExpeditionResult(const JsonNode& result) {
    const JsonNode own = OwnRow(result["player"], [](const JsonNode& row) { return row["tank"].IsArray(); });
    // One row can list several tanks, and each counts as used. Without an own row the loop does
    // nothing.
    for (const JsonNode& used : own["tank"].Items()) CountBattleOf(used);
    g_uimain->response_reward_deal(own["reward"], GoTo("expedition"));
}

}  // namespace

void ModeResults::Load() {
    m_bossPage = LoadPiece("bossover", "pnl_bossover");
}

void ModeResults::BossSettlement(const oSERVER_GAME_SETTLEMENT& settlement) {
    // An error code becomes a missing node, so it ends like an unreadable result: the ending
    // plays, then the main scene opens with no boss page.
    const JsonNode own = OwnRow(
        settlement.code() == ERROR_NO_ERROR ? ResultOf(settlement) : JsonNode(),
        [](const JsonNode& row) { return row["percent"].Text() && row["tank_id"].Text() && row["skin_id"].Text(); });
    if (engine::Node* lives = CurrentRoot()->child("pnl_life_remain")) lives->setVisible(false);
    if (!own.Exists()) return m_pages.ending.PlayBoss(m_bossPage, GoTo("main"));

    const int percent = own["percent"].TextInt().value_or(0);
    // The percentage and rewards are captured by value, as the callback runs on the button press,
    // when this function's locals are gone.
    m_pages.ending.PlayBoss(m_bossPage, [this, percent, rewards = own["reward"]] { ShowBossPage(percent, rewards); });
    CountBattleOf(own);
    if (const IObject* battle = g_game->GetBattle()) TrackFor(battle->GetID(), "bosswar_boss_remain_hp", percent);
}

void ModeResults::ShowBossPage(int percentLeft, const JsonNode& rewards) {
    SetText(m_bossPage, "txt_boss_hp_value", tools::Format("%d%%", percentLeft));
    m_bossPage->setVisible(true);
    ShowPopUp(m_bossPage);
    OnPress(m_bossPage, "btn_continue_on_bossover", [this, percentLeft, rewards] {
        // The page is kept for later battles, so the drawing must not stay in it.
        Find(m_bossPage, "pnl_boss_vertical_drawing")->removeAllChildren();
        m_bossPage->removeFromParent();
        // With 80 percent left the player goes straight to the main scene; with 79 the rewards are
        // dealt first.
        if (percentLeft > kMostLifeLeftForRewards) return g_core->ReplaceScene("main");
        g_uimain->response_reward_deal(rewards, GoTo("main"));
    });
}

bool ModeResults::PlotwarSettlement(const oSERVER_GAME_SETTLEMENT& settlement) {
    if (settlement.code() == ERROR_NO_ERROR) {
        PlotwarSuccessOver(ResultOf(settlement));
        return true;
    }
    const bool lost = settlement.code() == ERROR_PLOT_FAILED;
    // A failed level gets the losing ending, any other error the neutral one. Only the latter
    // returns false.
    lost ? PlotwarFailOver() : m_pages.ending.Play(Ending::Kind::End, GoTo("plot"));
    return lost;
}

void ModeResults::PlotwarSuccessOver(JsonNode result) {
    // The result is applied when the button is pressed, so the account keeps its old level while
    // the animation plays.
    m_pages.ending.Play(Ending::Kind::Win, [this, result = std::move(result)] { ApplyPlotResult(result); });
}

void ModeResults::PlotwarFailOver() {
    m_pages.ending.Play(Ending::Kind::Lose, GoTo("plot"));
}

void ModeResults::ApplyPlotResult(const JsonNode& result) {
    JsonFields fields(result);
    const int exp = fields.TextInt("exp");
    const int level = fields.TextInt("level");
    const JsonNode rewards = fields.Array("reward");
    // Everything is checked before the account is touched, so an incomplete result changes
    // nothing. The level id and stars are only required to be there; their values aren't used
    // here.
    if (!fields.Complete() || !result["plot_id"].Text() || !result["plot_star"].Text()) {
        return g_core->ReplaceScene("plot");
    }

    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.exp = exp;
    account.level = level;
    g_gamedata->UpdateSlotStatus(m_pages.levelAtEntry, level);
    g_uimain->response_reward_deal(rewards, [this, level] {
        // Compared with the level at the start of the battle: entering at 7 and ending at 8 shows
        // the page after the rewards, while staying at 7 returns to the story at once.
        if (level <= m_pages.levelAtEntry) return g_core->ReplaceScene("plot");
        m_pages.levelUp.Show(level, GoTo("plot"));
    });
}

void ModeResults::ExpeditionwarSettlement(const oSERVER_GAME_SETTLEMENT& settlement) {
    const JsonNode result = ResultOf(settlement);
    const std::optional<int> won = result["win"].TextInt();
    // Covers a missing "win", which is also what an error code leads to, and values other than 0
    // and 1. No tank is counted and the ladder stays as it is.
    if (!won || (*won != 0 && *won != 1)) return m_pages.ending.Play(Ending::Kind::End, GoTo("expedition"));
    won == 1 ? ExpeditionwarSuccessOver(result) : ExpeditionwarFailOver(result);
}

void ModeResults::ExpeditionwarSuccessOver(const JsonNode& result) {
    // Done before the ending, so the progress is already in place when the expedition scene is
    // opened again.
    AdvanceExpedition();
    m_pages.ending.Play(Ending::Kind::Win, [result] { ApplyExpeditionResult(result); });
}

void ModeResults::ExpeditionwarFailOver(const JsonNode& result) {
    // Unlike after a win, the panel is kept, so it stays behind the reward pages.
    m_pages.ending.Play(
        Ending::Kind::Lose, [result] { ApplyExpeditionResult(result); }, true);
}

}  // namespace game
