#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

/// What the pages of the shop have in common. The functions are for while its scene is the current one.
namespace game {

inline constexpr const char* kStoreScene = "store";

/// The "goods_type" of a shop record.
enum eGoodsType { eGoods_Chip = 1, eGoods_Tank, eGoods_Skin };

/// A clone of one of the item templates.
engine::Ref<engine::Node> NewShelfItem(std::string_view itemTemplate);
/// Takes the page before off the shelf.
void EmptyShelf();
/// Shows the items, which are all of one size, in place of the page before.
void FillShelf(std::span<const engine::Ref<engine::Node>> items);

/// Whether the account has the money. When it is short, the player is offered more.
bool RequireMoney(int buyWay, long long price);

}  // namespace game
