/*
 * Fills a ranking list, and a separate single row for the host, from a contribution push. Rows are
 * made once from a template and refilled by later pushes. Bars are scaled to the first entry, so
 * the push is relied on to come with the highest kpi first.
 */
#include "Module/UI/War/Contributions.h"

#include "Module/Common/BattleObjects.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"

namespace game {
namespace {

constexpr engine::Color kOwnColour{255, 255, 0};

void ShowRow(const engine::Node* row, const oPlayerKpi& entry, long long top) {
    if (const IObject* tank = FindTank(entry.account())) {
        SetText(row, "txt_name", tank->GetAttrString(dc::player::player_name));
    }
    SetText(row, "txt_contribute", entry.kpi());
    // With a top of 200, a kpi of 50 gives a share of 0.25 and a bar at 25 percent. A top of 0
    // gives an empty bar instead of a division by zero.
    const double share = top > 0 ? static_cast<double>(entry.kpi()) / static_cast<double>(top) : 0;
    Find<engine::LoadingBar>(row, "img_contribute_bg")->setPercent(static_cast<float>(share * 100));
}

void BlankRow(const engine::Node* row) {
    SetText(row, "txt_name", "");
    SetText(row, "txt_contribute", "");
    Find<engine::LoadingBar>(row, "img_contribute_bg")->setPercent(0);
}

void InitKpiLsv(engine::Node* list, engine::Node* ownList, const engine::Node* rowTemplate, int rows) {
    if (ownList->children().empty()) AddRow(ownList, rowTemplate);
    if (list->children().empty()) {
        for (int row = 0; row < rows; ++row) AddRow(list, rowTemplate);
    }
}

}  // namespace

void ShowContributions(const engine::Node* panel, const oSERVER_KPI_PUSH& push) {
    const auto& entries = push.kpi_list();
    engine::Node* list = Find(panel, "lsv_rank");
    engine::Node* ownList = Find(panel, "lsv_current_player_rank");
    const engine::Node* rowTemplate = Find(panel, "pnl_contribute");
    InitKpiLsv(list, ownList, rowTemplate, entries.size());

    const long long top = entries.empty() ? 0 : entries[0].kpi();
    for (int index = 0; const auto& row : list->children()) {
        // Once the entries run out, index stays at their count, so this row and those after it are
        // blanked.
        if (index == entries.size()) {
            BlankRow(row);
            continue;
        }
        const oPlayerKpi& entry = entries[index++];
        ShowRow(row, entry, top);
        for (const char* text : {"txt_name", "txt_contribute"}) {
            Find<engine::Text>(row, text)->setTextColor(entry.account() == HostId() ? kOwnColour : engine::kWhite);
        }
    }

    const auto own = std::ranges::find(entries, HostId(), &oPlayerKpi::account);
    // A host without an entry gets a default-constructed one, so the end iterator is not
    // dereferenced.
    ShowRow(ownList->children().front(), own == entries.end() ? oPlayerKpi() : *own, top);
}

}  // namespace game
