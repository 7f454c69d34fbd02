#pragma once

#include "Module/UI/Chip/ChipPlan.h"
#include "engine/scene/Node.h"

struct oChipConfig;

/// Draws the equip page of the scene "chip", which must be the current one.
namespace game::chip_board {

inline constexpr int kNoSlot = -1;
inline constexpr int kEveryType = 0;

enum class Slot { None, Filled, Empty, Unlockable, Locked };
Slot GetSlotState(const ChipPlan& plan, int slot);

/// Has every slot push `EVENT_CHIP_SELECT_SLOT`.
void BindSlots();
/// Every slot with its chip, and the ring around the selected one.
void UpdatePlan(const ChipPlan& plan, int selectedSlot);
void ShowUnlockProgress();
void ShowPlanButtons(int count, int current);
/// Lists the chips of a type that the plan has left over.
void UpdateSurplusChipShow(const ChipPlan& plan, int chipType);
void ClearChipList();
void UpdateBuffAttrPanel(const ChipPlan& plan);

/// Writes the chip's "txt_name" and "txt_description", and its icon into the image of that name.
void DescribeChip(const engine::Node* panel, std::string_view image, const oChipConfig& chip, const std::string& name);
std::string FittingName(const oChipConfig& chip);
/// Adds the count to the words that "txt_count" has from its template.
void AppendCount(const engine::Node* panel, long long count);

}  // namespace game::chip_board
