/*
 * Gives the shop's pages their common steps: cloning an item template, emptying and filling the
 * shelf, and checking the player's money. The widgets are looked up from the current scene's root
 * on each call, so nothing is held from one visit to the next.
 */
#include "Module/UI/Store/Shelf.h"

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

engine::Node* ShelfPart(std::string_view name) {
    return Find(Find(CurrentRoot(), "pnl_store/pnl_shop_and_recharge"), name);
}

}  // namespace

engine::Ref<engine::Node> NewShelfItem(std::string_view itemTemplate) {
    return ShelfPart(itemTemplate)->clone();
}

void EmptyShelf() {
    ShelfPart("lsv_shop")->removeAllChildren();
}

void FillShelf(std::span<const engine::Ref<engine::Node>> items) {
    engine::Node* shelf = ShelfPart("lsv_shop");
    engine::Node* line = ShelfPart("lsv_roll");
    if (items.empty()) {
        // An empty page still gets its one row, at the size the last page gave it.
        shelf->removeAllChildren();
        AddRow(shelf, line)->removeAllChildren();
        return;
    }
    // The row takes its height from the first item, which stands for all of them.
    line->setSize({shelf->size().width, items.front()->size().height});
    FillLines(shelf, line, items, ItemsPerLine(shelf, items.front()));
}

// A balance equal to the price is enough. A way of paying that is neither gold nor diamonds gives
// false without an offer.
bool RequireMoney(int buyWay, long long price) {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    if (buyWay == kPayInGold) {
        if (account.gold >= price) return true;
        OfferGold("Insufficient coins");
    } else if (buyWay == kPayInDiamonds) {
        if (account.diamond >= price) return true;
        OfferDiamonds("Insufficient diamond");
    }
    return false;
}

}  // namespace game
