#include "Module/UI/Chip/UIChip.h"

#include <utility>

#include "Module/Common/Analytics.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {

using chip_board::kNoSlot;
using chip_board::Slot;

namespace {

enum Request { kUnlockSlot = 22, kSavePlan = 24 };

constexpr int kDetailZ = 2500;
constexpr const char* kUnlockTitle = "Slot unlocked";
constexpr const char* kSaveTitle = "Saving solution";

constexpr Refusal kUnlockRefusals[] = {
    kTokenError, {13, "This slot has been unlocked."}, {14, "Please unlock front slot first"}};
constexpr Refusal kSaveRefusals[] = {kTokenError,
                                     {10, "There's unlocked slots"},
                                     {11, "The chip dosen't match the slot"},
                                     {12, "Insufficient chips"},
                                     {16, "The duplication of super chip type"}};

constexpr const char* kEquipWidgets[] = {"pnl_btn/btn_chip_combine",
                                         "pnl_btn/btn_save",
                                         "pnl_btn/btn_remove_all",
                                         "pnl_select_page",
                                         "pnl_all_buff",
                                         "pnl_chip_page",
                                         "pnl_chips"};
constexpr const char* kCombineWidgets[] = {"pnl_btn/btn_chip_equip", "pnl_table", "pnl_tag"};

void ShowPageWidgets(bool equipping) {
    for (const char* path : kEquipWidgets) SetVisible(CurrentRoot(), path, equipping);
    for (const char* path : kCombineWidgets) SetVisible(CurrentRoot(), path, !equipping);
}

int GetChipType(int slot) {
    return slot / UnlockedSlotInfo::kSlotsPerType;
}

void TrackFittedChips(const ChipPlan& plan) {
    const auto shortId = static_cast<int>(g_gamedata->GetAccountInfo().account);
    for (const auto& [slot, id] : plan.ChipBySlot()) {
        const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(id);
        if (!chip) continue;
        TrackFor(shortId, tools::Format("chip_account_setup_chip%d", chip->chip_type));
        TrackFor(shortId, tools::Format("chip_account_setup_level_%d_chip", chip->chip_level));
    }
}

}  // namespace

bool UIChip::Initialize(tcore::ICore*) {
    g_uichip = this;
    return true;
}

bool UIChip::Launch(tcore::ICore* core) {
    m_detail = LoadPiece("chipinfo", "pnl_chipinfo");
    OnPress(m_detail, "btn_unequip", [this] { UnassemblyChip(); });
    OnPress(m_detail, "btn_close", [this] {
        m_detail->removeFromParent();
        CancelSelectedSlot();
    });

    RegisterScene(kChipScene, HANDLER(UIChip::on_scene_init), HANDLER(UIChip::on_scene_enter),
                  HANDLER(UIChip::on_scene_exit));
    core->RegisterEvent(EVENT_CHIP_SELECT_PAGE, HANDLER(UIChip::on_chip_select_page));
    core->RegisterEvent(EVENT_CHIP_SELECT_SLOT, HANDLER(UIChip::on_chip_select_slot));
    core->RegisterEvent(EVENT_CHIP_CLICK_CHIP, HANDLER(UIChip::on_chip_click_chip));
    core->RegisterEvent(EVENT_MAIN_TASK_COMPOSE_CHIP, HANDLER(UIChip::on_main_task_compose_chip));
    FollowGoldExchange(kChipScene);
    m_combinePage.Launch();
    RegisterReply(kUnlockSlot, HANDLER(UIChip::OnSlotUnlocked), [this](long long slot) { RequestUnlockSlot(slot); });
    RegisterReply(kSavePlan, HANDLER(UIChip::OnPlanSaved),
                  [this](long long exit) { RequestSavePlan(static_cast<ExitPlan>(exit)); });
    return true;
}

void UIChip::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    BindButton(layer, "btn_add_gold", HANDLER(UIChip::on_btn_add_gold));
    BindButton(layer, "btn_add_diamond", HANDLER(UIChip::on_btn_add_diamond));
    BindButton(layer, "btn_back", HANDLER(UIChip::on_btn_back));
    BindButton(layer, "btn_save", HANDLER(UIChip::on_btn_save));
    BindButton(layer, "btn_remove_all", HANDLER(UIChip::on_btn_remove_all));
    BindButton(layer, "btn_chip_combine", HANDLER(UIChip::on_btn_chip_combine));
    BindButton(layer, "btn_chip_equip", HANDLER(UIChip::on_btn_chip_equip));
}

void UIChip::on_btn_back() {
    LeavePlan(ExitPlan::Leave);
}

void UIChip::on_btn_add_diamond() {
    OpenTopUp();
}

void UIChip::on_btn_add_gold() {
    OpenGoldExchange();
}

void UIChip::on_btn_chip_combine() {
    LeavePlan(ExitPlan::Combine);
}

void UIChip::on_btn_chip_equip() {
    InitChipEquipPage();
}

void UIChip::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    chip_board::BindSlots();
    UpdateMoney();
    InitChipEquipPage();
    if (!std::exchange(m_enterAtCombinePage, false)) return Track("ui_open_chip");
    InitChipCombinePage();
    Track("ui_open_chip_compose");
}

void UIChip::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    m_selectedSlot = kNoSlot;
    m_detail->removeFromParent();
}

void UIChip::on_main_task_compose_chip(tcore::ICore* core) {
    m_enterAtCombinePage = true;
    if (!InScene(kChipScene)) core->ReplaceScene(kChipScene);
}

void UIChip::InitChipEquipPage() {
    ShowPageWidgets(true);
    InitChipEquipInfo(1);
}

void UIChip::InitChipCombinePage() {
    m_plan.MarkUnchanged();
    ShowPageWidgets(false);
    m_combinePage.Open();
}

void UIChip::InitChipEquipInfo(int page) {
    m_page = page;
    m_plan.Load(page);
    chip_board::ShowUnlockProgress();
    chip_board::ShowPlanButtons(static_cast<int>(g_gamedata->GetPlanSlots().slots.size()), page);
    ShowPlan();
}

void UIChip::ShowPlan() {
    CancelSelectedSlot();
    chip_board::UpdateBuffAttrPanel(m_plan);
}

void UIChip::CancelSelectedSlot() {
    m_selectedSlot = kNoSlot;
    chip_board::UpdatePlan(m_plan, kNoSlot);
    chip_board::UpdateSurplusChipShow(m_plan, chip_board::kEveryType);
}

void UIChip::CancelUnlockSlot() {
    CancelSelectedSlot();
}

void UIChip::on_chip_select_slot(tcore::ICore*, int slot) {
    if (slot == m_selectedSlot) return;
    const int previous = std::exchange(m_selectedSlot, slot);
    // The list keeps its place when it already shows the chips for such a slot.
    const bool listed =
        chip_board::GetSlotState(m_plan, previous) == Slot::Empty && GetChipType(previous) == GetChipType(slot);
    chip_board::UpdatePlan(m_plan, slot);
    switch (chip_board::GetSlotState(m_plan, slot)) {
        case Slot::Unlockable: return OfferSlot(slot);
        case Slot::Locked: return CancelSelectedSlot();
        case Slot::Filled: return ShowChipDetail(m_plan.ChipBySlot().at(slot));
        case Slot::Empty:
            if (!listed) chip_board::UpdateSurplusChipShow(m_plan, GetChipType(slot));
            return;
        case Slot::None: return;
    }
}

void UIChip::OfferSlot(int slot) {
    chip_board::ClearChipList();
    const oSlotConfig* config = g_config->GetAllSlotInfo().GetSlotConfig(slot);
    const int cost = config ? config->unlock_cost : 0;
    const auto deselect = [this] { CancelUnlockSlot(); };
    if (g_gamedata->GetAccountInfo().diamond < cost) return OfferDiamonds(kUnlockTitle, deselect);
    Ask(
        tools::Format("Whether to spend %d diamond to unlock the tank", cost),
        [this, slot] { RequestUnlockSlot(slot); }, deselect);
}

void UIChip::ShowChipDetail(int chipId) {
    chip_board::ClearChipList();
    if (const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(chipId)) {
        chip_board::DescribeChip(m_detail, "img_chip_icon", *chip, chip_board::FittingName(*chip));
    }
    CurrentRoot()->addChild(m_detail, kDetailZ);
}

void UIChip::on_chip_click_chip(tcore::ICore*, int chip) {
    if (chip_board::GetSlotState(m_plan, m_selectedSlot) != Slot::Empty) return;
    if (!g_config->GetAllSlotInfo().GetSlotConfig(m_selectedSlot)) return;
    if (m_plan.WouldRepeatSuperChip(m_selectedSlot, chip)) {
        return ShowNotice("The same super chip can't be installed again!");
    }
    m_plan.Fit(m_selectedSlot, chip);
    ShowPlan();
}

void UIChip::UnassemblyChip() {
    m_detail->removeFromParent();
    m_plan.TakeOut(m_selectedSlot);
    ShowPlan();
}

void UIChip::on_btn_remove_all() {
    if (m_plan.ChipBySlot().empty()) return CancelSelectedSlot();
    const auto removeAll = [this] {
        m_plan.Clear();
        ShowPlan();
    };
    Ask("Whether to unload all chips?", removeAll, [this] { CancelSelectedSlot(); });
}

void UIChip::on_btn_save() {
    if (m_plan.IsChanged()) RequestSavePlan(ExitPlan::Stay);
}

void UIChip::on_chip_select_page(tcore::ICore*, int page) {
    m_requestedPage = page;
    LeavePlan(ExitPlan::ChangePage);
}

void UIChip::LeavePlan(ExitPlan exit) {
    if (!m_plan.IsChanged()) return Follow(exit);
    Ask(
        "Whether to save the chip solution?", [this, exit] { RequestSavePlan(exit); }, [this, exit] { Follow(exit); });
}

void UIChip::Follow(ExitPlan exit) {
    switch (exit) {
        case ExitPlan::Leave: return g_core->ReplaceScene("main");
        case ExitPlan::ChangePage: return InitChipEquipInfo(m_requestedPage);
        case ExitPlan::Stay: return CancelSelectedSlot();
        case ExitPlan::Combine: return InitChipCombinePage();
    }
}

void UIChip::RequestSavePlan(ExitPlan exit) {
    WebRequest(kSavePlan, "/tank/chip/saveplan", this, static_cast<int>(exit))
        .Account()
        .Param("plan_id", m_page)
        .Param("plan_info", m_plan.GetPlanJson())
        .Token()
        .Send("Requesting save solution");
}

void UIChip::OnPlanSaved(const Reply& reply) {
    if (!reply.Succeeded()) return ShowRefusal(kSaveTitle, kSaveRefusals, reply);
    TrackFittedChips(m_plan);
    g_gamedata->GetPlanSlots().AddPlan(m_page, m_plan.ChipBySlot());
    m_plan.MarkUnchanged();
    ShowAlert(kSaveTitle, "Saved successfully");
    if (InScene(kChipScene)) Follow(static_cast<ExitPlan>(reply.Context()));
}

void UIChip::RequestUnlockSlot(long long slot) {
    WebRequest(kUnlockSlot, "/tank/chip/unlockslot", this, slot, WebRequest::Spends::Yes)
        .Account()
        .Param("slot_id", slot)
        .Token()
        .Send("Requesting for unlocking a chip");
}

void UIChip::OnSlotUnlocked(const Reply& reply) {
    if (reply.Code() == kCodeShortOfDiamonds) {
        return OfferDiamonds(kUnlockTitle, [this] {
            if (InScene(kChipScene)) CancelSelectedSlot();
        });
    }
    if (!reply.Succeeded()) return ShowRefusal(kUnlockTitle, kUnlockRefusals, reply);

    if (const auto diamonds = reply.Value()["new_diamond"].AnyInt()) g_gamedata->UpdateDiamond(*diamonds);
    const oSlotConfig* slot = g_config->GetAllSlotInfo().Find(reply.Context());
    if (slot) g_gamedata->GetUnlockedSlotInfo().UnlockSlot(slot->slot_id, slot->next_slot);
    if (!InScene(kChipScene)) return;
    UpdateMoney();
    CancelSelectedSlot();
    chip_board::ShowUnlockProgress();
}

}  // namespace game
