#pragma once

#include <map>

#include "Module/UI/Store/Shelf.h"

namespace game {

/// The shop's pages of tanks and of skins. The garage does the buying.
class GoodsShop {
public:
    void ShowTanks() { ShowPage(eGoods_Tank); }
    void ShowSkins() { ShowPage(eGoods_Skin); }
    void Exit() { m_items.clear(); }

    /// Marks the item as owned. It keeps its place until the page is built again.
    void update_tank_skin_item_after_buy(int id);

private:
    void ShowPage(eGoodsType type);

    /// By tank or skin id.
    std::map<int, engine::Ref<engine::Node>> m_items;
};

}  // namespace game
