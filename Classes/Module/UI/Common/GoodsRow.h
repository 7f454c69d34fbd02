#pragma once

#include "engine/scene/Node.h"

struct oRoleConfig;
struct oSkinConfig;

/// A tank or a skin to choose or to buy, in a clone of the `goods-row` of the layouts' shared/goods.xml.
namespace game {

/// Each fills the row with the picture, the name, and the trial battles left or the lock and the price. True when the
/// player may use it, false when he would have to get it first.
bool ShowTankRow(const engine::Node* row, const oRoleConfig& role);
bool ShowSkinRow(const engine::Node* row, const oSkinConfig& skin);

/// The chosen row shows its mark, and its "btn_board" is disabled.
void SetRowChosen(const engine::Node* row, bool chosen);
/// Marks a tank that today's expedition has lost, whose row then takes no touches. Returns whether it is one.
bool LockDamageTankBtn(const engine::Node* row, int tankId);

}  // namespace game
