/*
 * Fills the chaos ranking: five rows of leaders, and below them a row for the host. Load builds
 * the panel and has to come before Attach, which puts it into a battle layer and fills it from the
 * player table. From then on Refresh redraws it from the order that g_rank keeps.
 */
#include "Module/UI/Toolkit/RankList.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IRank.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/BattleTime.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr int kRowCount = 5;
constexpr int kEncouragementSecond = 300;
/// So many places above the last are still encouraged.
constexpr std::size_t kEncouragedPlaces = 6;

void ShowOwnRow() {
    const IObject* host = Host();
    if (!TCHECK(host)) return;
    const engine::Node* row = Find(g_pnl_rank, "pnl_rank_item_me");
    SetText(row, "txt_myscore", host->GetAttrInt64(dc::player::score));
    SetText(row, "txt_player_name", host->GetAttrString(dc::player::player_name));
    SetText(row, "txt_player_rank", g_rank->GetHostRank());
}

}  // namespace

void RankList::Load() {
    g_pnl_rank = LoadPiece("chaosrank", "pnl_rank");
    engine::Node* list = Find(g_pnl_rank, "lsv_rank");
    // The list is emptied first, so that its children are just the rows added here; ShowLeaders
    // fills whatever children it finds.
    list->removeAllChildren();
    for (int row = 0; row < kRowCount; ++row) AddRow(list, Find(g_pnl_rank, "pnl_rank_item"));
}

void RankList::Attach(tcore::ISceneLayer* layer) {
    AttachAt(layer, "node_rank", g_pnl_rank);
    const ITable* players = BattleTable(dc::battle::kPlayerTable);
    if (TCHECK(players)) ShowLeaders(players->CopyColumn(dc::kKeyColumn));
    ShowOwnRow();
}

void RankList::Refresh() {
    const std::list<long long>& ranking = g_rank->GetRank();
    ShowLeaders({ranking.begin(), ranking.end()});
    ShowOwnRow();
    // The size is tested before the subtraction because it is unsigned and would wrap below six.
    // With 20 ranked, the sound needs a host rank of 14 or more.
    if (SecondsOfBattle() == kEncouragementSecond && ranking.size() >= kEncouragedPlaces &&
        std::cmp_greater_equal(g_rank->GetHostRank(), ranking.size() - kEncouragedPlaces)) {
        g_core->PlayEffect("audio/chaos_encourage.mp3");
    }
}

void RankList::ShowLeaders(const std::vector<long long>& ids) {
    auto id = ids.begin();
    // Ids without a tank are passed over and use up no row. With ids 7, 8, 9 and no tank for 8,
    // the rows show 7, 9 and three blanks.
    for (const auto& row : Find(g_pnl_rank, "lsv_rank")->children()) {
        while (id != ids.end() && !TCHECK(FindTank(*id))) ++id;
        const IObject* tank = id == ids.end() ? nullptr : FindTank(*id++);
        SetText(row, "txt_player_name", tank ? tank->GetAttrString(dc::player::player_name) : "");
        SetText(row, "txt_score", tank ? std::to_string(tank->GetAttrInt64(dc::player::score)) : "");
    }
}

}  // namespace game
