/*
 * Turns the JSON text of a settlement into rows of player results, draws such a row on a data
 * page, and books the player's own row. ReadPlayerResults comes first, and its rows feed the other
 * functions. ShowPlayerResult works on a row from either data page, while the two Track functions
 * and ApplyToAccount expect the host's own row. ApplyToAccount changes the shared game data and
 * adds gold and a chip, so it has to run once per settlement.
 */
#include "Module/UI/Results/PlayerResult.h"

#include "API/ICore.h"
#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/Reply.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Common.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

constexpr int kFirstPlace = 1;

// The fields are read while the argument is built, so IfComplete is entered after the last of them
// and can judge the whole row. "assist" and "group" are asked for in team battles alone; in a
// chaos battle they stay 0 and their absence cannot make a row incomplete.
std::optional<PlayerResult> ReadRow(const JsonNode& row, bool isTeamBattle) {
    JsonFields fields(row);
    return fields.IfComplete(PlayerResult{.account = fields.TextInt64("account"),
                                          .place = fields.TextInt("rank_num"),
                                          .standing = {fields.TextInt("rank"), fields.TextInt("star")},
                                          .kills = fields.TextInt("kill_num"),
                                          .deaths = fields.TextInt("death_num"),
                                          .score = fields.TextInt("score"),
                                          .gameLevel = fields.TextInt("game_level"),
                                          .accountLevel = fields.TextInt("account_level"),
                                          .accountExp = fields.TextInt("account_exp"),
                                          .rewardExp = fields.TextInt("reward_exp"),
                                          .gold = fields.TextInt("gold"),
                                          .chipId = fields.TextInt("chip_id"),
                                          .battlesLeft = fields.TextInt("remain_battle_times"),
                                          .tankId = fields.TextInt("tank_id"),
                                          .skinId = fields.TextInt("skin_id"),
                                          .assists = isTeamBattle ? fields.TextInt("assist") : 0,
                                          .group = isTeamBattle ? fields.TextInt64("group") : 0});
}

// Rows are drawn for the host too, so the button is hidden on his own row and on those of accounts
// that are already friends.
void BindAddFriend(engine::Widget* button, long long account) {
    button->setVisible(account != HostId() && !g_gamedata->GetAccountFriends().friends.contains(account));
    OnRelease(button, [button, account] {
        // Disabled before the event goes out, so that repeated presses do not send the same
        // request again.
        button->setEnabled(false);
        g_core->PushEvent(EVENT_ADD_FRIEND, account);
    });
}

}  // namespace

// The best player of the winning side gets mvp instead of win, so both values have to count as a
// victory.
bool IsTeamWin(int outcome) {
    return outcome == mvp || outcome == win;
}

std::vector<PlayerResult> ReadPlayerResults(const std::string& json, bool isTeamBattle) {
    const Reply reply(json);
    std::vector<PlayerResult> results;
    // A failed reply gives an empty list, which callers handle like a battle without a row for the
    // player.
    if (!reply.Succeeded()) return results;
    for (const JsonNode& row : reply.Value().Items()) {
        // An incomplete row is dropped by itself; the rows after it are still read.
        if (const auto result = ReadRow(row, isTeamBattle)) results.push_back(*result);
    }
    return results;
}

// Both page layouts must keep the widget names used here, since the same lookups serve the chaos
// and the team row.
void ShowPlayerResult(const engine::Node* row, const PlayerResult& result) {
    SetText(row, "txt_kill", result.kills);
    SetText(row, "txt_death", result.deaths);
    SetText(row, "txt_score", result.score);
    const engine::Node* rank = Find(row, "pnl_rank");
    ShowRankBadge(result.standing, Find<engine::ListView>(rank, "lsv_star_up"),
                  Find<engine::ListView>(rank, "lsv_star_down"), Find<engine::ImageView>(rank, "img_rank"),
                  Find<engine::Text>(rank, "txt_rank"));

    const IObject* tank = FindTank(result.account);
    // The row's numbers come from the settlement, but name and head come from the tank object. If
    // that object is not found, the numbers, the friend button and the own-row frame are still
    // set.
    if (TCHECK(tank, "cant find player : %lld", result.account)) {
        SetText(row, "pnl_playername/txt_playername", tank->GetAttrString(dc::player::player_name));
        ShowTankHead(Find(row, "pnl_head_icon"), Find<engine::ImageView>(row, "img_head_board"), tank);
    }
    BindAddFriend(Find<engine::Widget>(row, "btn_add_friend"), result.account);
    SetVisible(row, "img_me_board", result.account == HostId());
}

void TrackChaosResult(const PlayerResult& own) {
    // The battle object may be gone by now; then the score per place is skipped and the general
    // score is still tracked. A third place is tracked under "chaoswar_player_rank_3_score".
    if (const IObject* battle = g_game->GetBattle()) {
        TrackFor(battle->GetID(), tools::Format("chaoswar_player_rank_%d_score", own.place), own.score);
    }
    Track("chaoswar_player_score", own.score);
    const IObject* host = Host();
    if (!host) return;
    TrackFor(own.tankId, "tank_level_chaowar_finish", host->GetAttrInt64(dc::player::ingame_level));
    TrackFor(own.tankId, "tank_score_chaoswar_finish", own.score);
    TrackFor(own.tankId, "tank_rank_num_chaoswar_finish", own.place);
    TrackFor(own.tankId, "tank_killnum_chaowar_finish", own.kills);
    TrackFor(own.tankId, "tank_deathnum_chaowar_finish", own.deaths);
}

void TrackTeamResult(const PlayerResult& own) {
    if (const IObject* battle = g_game->GetBattle()) {
        // In a team battle the place holds an outcome, not a position. A draw matches neither test
        // and is tracked under neither name.
        if (IsTeamWin(own.place)) TrackFor(battle->GetID(), "teamwar_winner_score", own.score);
        if (own.place == failed) TrackFor(battle->GetID(), "teamwar_loser_score", own.score);
    }
    Track("tank_score_chaoswar_finish", own.score);
    if (!Host()) return;
    TrackFor(own.tankId, "tank_level_teamwar_finish", own.gameLevel);
    TrackFor(own.tankId, "tank_score_teamwar_finish", own.score);
    TrackFor(own.tankId, "tank_killnum_teamwar_finish", own.kills);
    TrackFor(own.tankId, "tank_deathnum_teamwar_finish", own.deaths);
    TrackFor(own.tankId, "tank_rank_num_teamwar_finish", own.place);
}

// Gold and the chip are added to what the account has, whereas experience and level are replaced
// by the totals in the row. A second call with the same row would therefore pay gold and chip
// twice.
void ApplyToAccount(const PlayerResult& own, bool isTeamBattle, int levelAtEntry) {
    AccountTanks& tanks = g_gamedata->GetAccountTanks();
    tanks.UpdateTankFreeTimes(own.tankId);
    tanks.UpdateSkinFreeTimes(own.skinId);
    if (isTeamBattle) tanks.UpdateTankUseTimes(own.tankId);

    // The tank id on the host's object takes precedence; the one in the row stands in when the
    // host's object no longer exists.
    const int drivenTank = Host() ? Host()->GetAttrInt(dc::player::use_tank_id) : own.tankId;
    g_gamedata->GetAccountDetail().UpdateDetail(own.standing.rankId, own.standing.star, own.kills,
                                                own.place == kFirstPlace, own.accountLevel, drivenTank, 1);

    AccountInfo& account = g_gamedata->GetAccountInfo();
    account.gold = ClampedSum(account.gold, own.gold);
    account.exp = own.accountExp;
    account.level = own.accountLevel;
    Track("economy_account_gain_gold", own.gold);
    // A chip id of 0 means that the battle brought no chip.
    if (own.chipId != 0) g_gamedata->GetChipPack().AddChip(own.chipId, 1);
    // The old level has to come in as a parameter, because account.level was overwritten a few
    // lines above.
    g_gamedata->UpdateSlotStatus(levelAtEntry, own.accountLevel);
}

}  // namespace game
