/*
 * Draws the equip page from the plan, the configuration and the player's data, and keeps no state
 * of its own. Each function looks its nodes up from the current root, and lists are emptied and
 * filled again from template rows. Presses change nothing here: they are pushed as events, and the
 * page shows a new state only when the drawing functions are called again with it.
 */
#include "Module/UI/Chip/ChipBoard.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"

namespace game::chip_board {
namespace {

constexpr float kFittedChipScale = 0.8f;
constexpr int kOrdinarySlotTypes = 3;
constexpr engine::Vec2 kUnlockLevelPlace{62, -15};
constexpr const char* kPeriodTitles[] = {"Level II capability", "Level III capability", "Level IV capability"};

/// Null when the layout has none for that slot.
engine::Button* SlotButton(int slot) {
    return Find(CurrentRoot(), "pnl_chip_page")->find<engine::Button>(std::to_string(slot));
}

engine::Node* EmptiedList(std::string_view path) {
    engine::Node* list = Find(CurrentRoot(), path);
    list->removeAllChildren();
    return list;
}

// The label is a child of the button, so DrawSlot removes it the next time the slot is drawn.
void AddUnlockLevel(engine::Node* button, int level) {
    const engine::Lettering lettering{.font = "my_title_font.ttf", .fontSize = 20, .color = {94, 85, 134}};
    const auto label = engine::make<engine::Text>(tools::Format("%d level unlocked", level), lettering);
    label->setAnchor(engine::kCentre);
    label->setPosition(kUnlockLevelPlace);
    button->addChild(label);
}

// The old children go first, or chips, labels and rings would pile up with each drawing. Filled
// and Empty share the picture of an open slot, and a filled one then gets its chip on top.
void DrawSlot(engine::Button* button, const oSlotConfig& slot, const ChipPlan& plan) {
    button->removeAllChildren();
    const Slot state = GetSlotState(plan, slot.slot_id);
    if (state == Slot::Locked) {
        button->setPicture(PicturePath(slot.slot_locked));
    } else if (state == Slot::Unlockable) {
        button->setPicture(PicturePath(slot.slot_unlockable));
        AddUnlockLevel(button, slot.unlock_level);
    } else {
        button->setPicture(PicturePath(slot.slot_unlock));
    }
    if (state != Slot::Filled) return;
    // The lookup with at() finds an entry, because Filled means that the plan holds this slot. A
    // chip unknown to the configuration leaves the slot drawn without an icon.
    const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(plan.ChipBySlot().at(slot.slot_id));
    if (chip) AddPicture(button, PicturePath(chip->icon), kFittedChipScale);
}

// The bar moves in steps, not evenly: 1 or 2 unlocked slots give 10, 3 or 4 give 60, and 5 or more
// give 100.
float ProgressPercent(int unlocked) {
    if (unlocked >= 5) return 100;
    if (unlocked >= 3) return 60;
    return unlocked >= 1 ? 10 : 0;
}

/// The ring of the selected slot. Drawing a slot takes the ring off, so only the selected one gets it back.
void UpdateBtnsChips(engine::Button* button, int slotId, int selectedSlot) {
    if (slotId == selectedSlot) AddPicture(button, "ui/chip/img_slot_selected.png")->setName("img_circle");
}

}  // namespace

// The order of the tests matters. A chip in the plan makes the slot Filled before its unlocking is
// looked at, and Locked is what remains when nothing else fits.
Slot GetSlotState(const ChipPlan& plan, int slot) {
    const UnlockedSlotInfo& slots = g_gamedata->GetUnlockedSlotInfo();
    if (slot == kNoSlot) return Slot::None;
    if (plan.ChipBySlot().contains(slot)) return Slot::Filled;
    if (slots.IsUnlocked(slot)) return Slot::Empty;
    return slots.IsUnlockable(slot) ? Slot::Unlockable : Slot::Locked;
}

void BindSlots() {
    for (const auto& [id, slot] : g_config->GetAllSlotInfo()) {
        // Slots in the configuration for which the layout has no button are passed over, here and
        // in UpdatePlan.
        if (engine::Button* button = SlotButton(id)) {
            OnPress(button, [slotId = id] { g_core->PushEvent(EVENT_CHIP_SELECT_SLOT, slotId); });
        }
    }
}

// Redraws every slot and not just a changed one, which also takes the ring off the slot selected
// before. The ring has to come after DrawSlot, which removes all children.
void UpdatePlan(const ChipPlan& plan, int selectedSlot) {
    for (const auto& [id, slot] : g_config->GetAllSlotInfo()) {
        engine::Button* button = SlotButton(id);
        if (!button) continue;
        DrawSlot(button, slot, plan);
        UpdateBtnsChips(button, id, selectedSlot);
    }
}

void ShowUnlockProgress() {
    // Types are counted from 1 because they are part of the node names: 3 unlocked slots of type 2
    // set img_line2 to 60.
    for (int type = 1; type <= kOrdinarySlotTypes; ++type) {
        Find<engine::LoadingBar>(CurrentRoot(), tools::Format("pnl_chip_page/img_line%d", type))
            ->setPercent(ProgressPercent(g_gamedata->GetUnlockedSlotInfo().CountUnlocked(type)));
    }
}

// Pages count from 1, and a count of 0 leaves the list empty. The current page's button is
// disabled, so only another page can be asked for.
void ShowPlanButtons(int count, int current) {
    engine::Node* list = EmptiedList("pnl_select_page/lsv_select_page");
    for (int page = 1; page <= count; ++page) {
        auto* button = Find<engine::Button>(AddRow(list, Find(CurrentRoot(), "pnl_select_item")), "btn_select_page");
        // The template's title stays in front of the page number.
        button->setTitle(button->title() + std::to_string(page));
        button->setEnabled(page != current);
        OnPress(button, [page] { g_core->PushEvent(EVENT_CHIP_SELECT_PAGE, page); });
    }
}

void ClearChipList() {
    EmptiedList("pnl_chips/lsv_chips");
}

void UpdateSurplusChipShow(const ChipPlan& plan, int chipType) {
    engine::Node* list = EmptiedList("pnl_chips/lsv_chips");
    for (const auto& [id, held] : g_gamedata->GetChipPack().chips) {
        const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(id);
        // Holding 3 of a chip with 2 in the plan leaves 1 to list. The cast makes the subtraction
        // wide and signed, so a plan with more than the player holds gives a negative number,
        // which the next line drops, and not a huge one.
        const long long free = static_cast<long long>(held) - plan.CountOf(id);
        if (!chip || free <= 0 || (chipType != kEveryType && chipType != chip->chip_type)) continue;

        const auto row = engine::cloneOf(*Find<engine::Widget>(CurrentRoot(), "pnl_chip_item"));
        DescribeChip(row, "img_chip", *chip, FittingName(*chip));
        AppendCount(row, free);
        OnRowTouch(row, [chipId = id] { g_core->PushEvent(EVENT_CHIP_CLICK_CHIP, chipId); });
        list->addChild(row);
    }
}

// Ordinary chips come first, one line for each kind with its sum written into the description;
// then the chips of the period slots, with their description as it stands.
void UpdateBuffAttrPanel(const ChipPlan& plan) {
    engine::Node* list = EmptiedList("pnl_all_buff/lsv_info");
    const AllChipInfo& chips = g_config->GetAllChipInfo();
    for (const auto& [id, total] : plan.Totals()) {
        const engine::Node* line = AddRow(list, Find(CurrentRoot(), "pnl_info_item_normal"));
        // Totals() names only chips that the configuration has, so at() finds each of them.
        SetText(line, "txt_desc", FillText(chips.at(id).combine_desc, {static_cast<double>(total)}));
    }
    const auto superChips = plan.SuperChips();
    // Ties the titles to the number of period slots: adding a slot without a title stops the
    // build.
    static_assert(std::size(kPeriodTitles) == std::tuple_size_v<decltype(superChips)>);
    for (size_t period = 0; period < std::size(kPeriodTitles); ++period) {
        // The array has 0 for a period without a chip. A period for which no chip is found gets no
        // line.
        const oChipConfig* chip = chips.GetChip(superChips[period]);
        if (!chip) continue;
        const engine::Node* line = AddRow(list, Find(CurrentRoot(), "pnl_info_item_high"));
        SetText(line, "txt_period", kPeriodTitles[period]);
        SetText(line, "txt_desc", chip->combine_desc);
    }
}

void DescribeChip(const engine::Node* panel, std::string_view image, const oChipConfig& chip, const std::string& name) {
    SetPicture(panel, image, PicturePath(chip.icon));
    SetText(panel, "txt_description", chip.description);
    SetText(panel, "txt_name", name);
}

std::string FittingName(const oChipConfig& chip) {
    return tools::Format("Lv.%s%d", chip.name.c_str(), chip.chip_level);
}

void AppendCount(const engine::Node* panel, long long count) {
    auto* text = Find<engine::Text>(panel, "txt_count");
    // Adds to what the text already says, so it needs a freshly copied row or a text that has been
    // reset: 3 and then 4 on the same panel would read as 34.
    text->setText(text->text() + std::to_string(count));
}

}  // namespace game::chip_board
