#include "Module/UI/Chip/CombinePage.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Chip/ChipBoard.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr int kCombine = 23;
constexpr int kChipsPerSet = 3;
constexpr int kNoNextChip = -1;
constexpr const char* kTitle = "Chip combination";

constexpr Refusal kRefusals[] = {
    kTokenError, {15, "The chip has been the highest one, unable to combine"}, {12, "Insufficient chips"}};

/// By the chip type that they show.
constexpr const char* kFilters[] = {"btn_select_all", "btn_select_survive", "btn_select_attack", "btn_select_armor",
                                    "btn_select_high"};

engine::Widget* FilterButton(int chipType) {
    return Find<engine::Widget>(Find(CurrentRoot(), "pnl_tag"), kFilters[chipType]);
}

void SetPanelChip(const engine::Node* panel, int chipId, int count) {
    const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(chipId);
    if (!chip) return;
    chip_board::DescribeChip(panel, "img_chip", *chip, tools::Format("%sLv.%d", chip->name.c_str(), chip->chip_level));
    chip_board::AppendCount(panel, count);
}

void FillCost(const engine::Node* row, std::string_view name, long long cost) {
    auto* text = Find<engine::Text>(row, name);
    text->setText(FillText(text->text(), {cost, cost}));
}

}  // namespace

void CombinePage::Launch() {
    g_core->RegisterEvent(EVENT_CHIP_COMBINE_ONE, HANDLER(CombinePage::on_combine_one));
    g_core->RegisterEvent(EVENT_CHIP_COMBINE_ALL, HANDLER(CombinePage::on_combine_all));
    RegisterReply(kCombine, HANDLER(CombinePage::OnCombined),
                  [this](long long chipId) { RequestCombine(chipId, m_times); });
}

void CombinePage::Open() {
    m_free = g_gamedata->GetRestChips();
    for (int type = 0; type < std::ssize(kFilters); ++type) {
        OnPress(FilterButton(type), [this, type] { InitChipCombineInfo(type); });
    }
    InitChipCombineInfo(chip_board::kEveryType);
}

void CombinePage::InitChipCombineInfo(int chipType) {
    m_filter = chipType;
    for (int type = 0; type < std::ssize(kFilters); ++type) SetTabChosen(FilterButton(type), type == chipType);

    Find(CurrentRoot(), "pnl_table/lsv_combine")->removeAllChildren();
    SortCombineChipDisplay(chipType);
}

void CombinePage::SortCombineChipDisplay(int chipType) {
    for (const bool enough : {true, false}) {
        for (const auto& [id, count] : m_free) {
            const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(id);
            if (!chip || chip->next_id == kNoNextChip || (count >= kChipsPerSet) != enough) continue;
            if (chipType == chip_board::kEveryType || chipType == chip->chip_type) AddChipRow(*chip);
        }
    }
}

void CombinePage::AddChipRow(const oChipConfig& chip) {
    const engine::Node* row =
        AddRow(Find(CurrentRoot(), "pnl_table/lsv_combine"), Find(CurrentRoot(), "pnl_combine_item"));
    const int id = chip.chip_id;
    const long long sets = FreeCount(id) / kChipsPerSet;
    SetPanelChip(Find(row, "pnl_chip_low"), id, FreeCount(id));
    SetPanelChip(Find(row, "pnl_chip_high"), chip.next_id, FreeCount(chip.next_id));
    OnRowTouch(Find<engine::Widget>(row, "btn_combine_single"),
               [id] { g_core->PushEvent(EVENT_CHIP_COMBINE_ONE, id); });
    OnRelease(row, "btn_combine_all", [id] { g_core->PushEvent(EVENT_CHIP_COMBINE_ALL, id); });
    SetEnabled(row, "btn_combine_single", sets > 0);
    SetEnabled(row, "btn_combine_all", sets > 0);
    FillCost(row, "txt_cost_single", chip.merge_cost);
    FillCost(row, "txt_cost_all", sets * chip.merge_cost);
}

int CombinePage::FreeCount(int chipId) const {
    const auto found = m_free.find(chipId);
    return found == m_free.end() ? 0 : found->second;
}

void CombinePage::on_combine_one(tcore::ICore*, int chipId) {
    Combine(chipId, 1);
}

void CombinePage::on_combine_all(tcore::ICore*, int chipId) {
    Combine(chipId, FreeCount(chipId) / kChipsPerSet);
}

void CombinePage::Combine(int chipId, int times) {
    const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(chipId);
    if (!chip || FreeCount(chipId) < kChipsPerSet) return;
    if (g_gamedata->GetAccountInfo().gold < static_cast<long long>(times) * chip->merge_cost) return OfferGold(kTitle);
    RequestCombine(chipId, times);
}

void CombinePage::RequestCombine(long long chipId, int times) {
    const bool sent = WebRequest(kCombine, "/tank/chip/combinechip", this, chipId, WebRequest::Spends::Yes)
                          .Account()
                          .Param("chip_id", chipId)
                          .Param("count", times)
                          .Token()
                          .Send("Requesting for combing a chip");
    // The count of the one that is out stays for its repetition.
    if (sent) m_times = times;
}

void CombinePage::OnCombined(const Reply& reply) {
    if (reply.Code() == kCodeShortOfGold) return OfferGold(kTitle);
    if (!reply.Succeeded()) return ShowRefusal(kTitle, kRefusals, reply);

    JsonFields fields(reply.Value());
    const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(fields.TextInt("chip_id"));
    const int used = fields.TextInt("need_count");
    const int madeId = fields.TextInt("next_id");
    const int made = fields.TextInt("count");
    if (!fields.Complete() || !chip) return;

    const long long cost = static_cast<long long>(chip->merge_cost) * made;
    Track("economy_account_gold_cost_to_compose_chip", cost);
    g_gamedata->UpdateGold(std::max(0, ClampedSum(g_gamedata->GetAccountInfo().gold, -cost)));
    g_gamedata->GetChipPack().SynthesisChip(chip->chip_id, used, madeId, made);
    m_free = g_gamedata->GetRestChips();
    if (!InScene(kChipScene)) return;
    UpdateMoney();
    InitChipCombineInfo(m_filter);
}

}  // namespace game
