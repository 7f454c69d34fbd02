/*
 * Keeps a team battle's two camp totals and a table of player rows, and follows the players'
 * attributes to update both. Show takes the totals from the war info, then adds a row for each
 * player tank it finds and registers a callback per column. OnPlayerNumberChanged later finds the
 * row by tank id, rewrites its cell and moves the camp's total. Show must come first, since the
 * other steps look up their nodes under the root it stores.
 */
#include "Module/UI/War/ScoreBoard.h"

#include <algorithm>
#include <climits>

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIDataCount.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"
#include "Public/Tools.h"

namespace game {
namespace {

struct Column {
    const dc::layout& attribute;
    const char* text;
};

// Drives both the first filling of a row and its later updates, so an attribute added here is
// shown and followed without more code, given a text node of that name in the row template.
constexpr Column kColumns[] = {{dc::player::kill_num, "txt_kill"},
                               {dc::player::death_num, "txt_death"},
                               {dc::player::assist_count, "txt_assist"},
                               {dc::player::score, "txt_score"},
                               {dc::player::ingame_level, "txt_level"}};

/// Scores are the server's to choose, and sums of them must not overflow.
long long Bounded(long long score) {
    // A score of 3,000,000,000 counts as INT_MAX, 2,147,483,647.
    return std::clamp<long long>(score, INT_MIN, INT_MAX);
}

// Red is the war's starting group; a tank of any other group counts as blue.
bool IsRed(const IObject* tank) {
    return tank->GetAttrInt64(dc::player::group) == g_gamedata->GetWarInfo().start_group_id();
}

}  // namespace

void ScoreBoard::Show(engine::Node* root) {
    m_root = root;
    m_rows.clear();
    engine::Node* board = Find(root, "pnl_data");
    board->setVisible(false);
    OnHold(
        Find<engine::Widget>(root, "pnl_base/btn_check_score"), [board] { board->setVisible(true); },
        [board] { board->setVisible(false); });

    const oSERVER_GAME_INFO& war = g_gamedata->GetWarInfo();
    m_red.total = Bounded(war.one_score());
    m_blue.total = Bounded(war.two_score());
    ShowTotal(m_red);
    ShowTotal(m_blue);
    for (const oObject& entry : war.player()) {
        IObject* tank = FindTank(entry.id());
        if (tank && IsPlayerTank(tank)) AddPlayer(tank);
    }
}

void ScoreBoard::Forget() {
    m_root = nullptr;
    m_rows.clear();
}

// With red at 30 and blue at 20, a red tank gets 10 and a blue one -10.
long long ScoreBoard::LeadOf(const IObject* tank) const {
    return IsRed(tank) ? m_red.total - m_blue.total : m_blue.total - m_red.total;
}

engine::Node* ScoreBoard::PanelOf(const Camp& camp) const {
    return Find(m_root, tools::Format("pnl_data/pnl_center_teamwar/lsv_rate_all/pnl_%s", camp.colour));
}

void ScoreBoard::AddPlayer(IObject* tank) {
    if (IsHost(tank)) ShowTitles(tank);
    const Camp& camp = IsRed(tank) ? m_red : m_blue;
    engine::Node* list = Find(PanelOf(camp), tools::Format("lsv_rate_%s", camp.colour));
    engine::Node* row = AddRow(list, Find(m_root, "pnl_data/pnl_center_teamwar/pnl_rateitem_teamwar"));
    m_rows[tank->GetID()] = row;

    SetVisible(row, "btn_add_friend", false);
    SetVisible(row, "img_me_board", IsHost(tank));
    // The new row is already counted here: the first makes the size 1 and shows its background,
    // the second makes it 2 and hides it.
    SetVisible(row, "img_bg", list->children().size() % 2 == 1);
    SetText(row, "pnl_playername/txt_playername", tank->GetAttrString(dc::player::player_name));
    ShowTankHead(Find(row, "pnl_head_icon"), Find<engine::ImageView>(row, "img_head_board"), tank);
    const engine::Node* rank = Find(row, "pnl_rank");
    g_uidatacount->rank_star_display(
        tank->GetAttrInt(dc::player::rank_star), Find<engine::ListView>(rank, "lsv_star_up"),
        Find<engine::ListView>(rank, "lsv_star_down"), Find<engine::ImageView>(rank, "img_rank"),
        tank->GetAttrInt(dc::player::rank_id), Find<engine::Text>(rank, "txt_rank"));
    for (const Column& column : kColumns) {
        SetText(row, column.text, tank->GetAttrInt64(column.attribute));
        tank->TRegAttrModifyCall(column.attribute, HANDLER(ScoreBoard::OnPlayerNumberChanged));
    }
}

void ScoreBoard::ShowTitles(const IObject* host) const {
    for (const Camp* camp : {&m_red, &m_blue}) {
        // The two tests agree just for the host's own camp. For a blue host, red gives true ==
        // false, so "Enemy", and blue gives false == false, so "Our party".
        const char* title = (camp == &m_red) == IsRed(host) ? "Our party" : "Enemy";
        SetText(m_root, tools::Format("pnl_score/txt_%s_title", camp->colour), title);
        SetText(PanelOf(*camp), "txt_team", title);
    }
}

void ScoreBoard::ShowTotal(const Camp& camp) const {
    SetText(m_root, tools::Format("pnl_score/txt_%s_score", camp.colour), camp.total);
    SetText(PanelOf(camp), "txt_score", camp.total);
}

void ScoreBoard::OnPlayerNumberChanged(tcore::ICore*, IObject* tank, const dc::layout& attribute, const long long& old,
                                       const long long& now, bool) {
    // Forget empties the map but unregisters no callback, so a change that comes after it has to
    // stop here, before m_root is used.
    const auto row = m_rows.find(tank->GetID());
    if (row == m_rows.end()) return;
    if (attribute.index == dc::player::score.index) {
        Camp& camp = IsRed(tank) ? m_red : m_blue;
        // Only the difference is added: a score going from 40 to 55 raises the total by 15. Old
        // and new are bounded alike, so a change beyond the limit leaves the total as it is.
        camp.total += Bounded(now) - Bounded(old);
        ShowTotal(camp);
    }
    for (const Column& column : kColumns) {
        if (column.attribute.index == attribute.index) SetText(row->second, column.text, now);
    }
}

}  // namespace game
