/*
 * Builds the shop's page of tanks or of skins from the shop table and sorts its items by discount
 * and ownership. Each item's button checks what it must and then pushes an event that asks for the
 * purchase. The items are kept by id, so that one can be marked as owned after a purchase without
 * building the page again.
 */
#include "Module/UI/Store/GoodsShop.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

// The mark of a record without a discount. Any other value puts the item in the discounted group
// and appears in its label.
constexpr int kNoDiscount = -1;

bool DescribeTank(const engine::Node* item, const oShopConfig& goods) {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(goods.id);
    if (!role) return false;
    SetVisible(item, "txt_value", false);
    SetText(item, "txt_shopname", role->name);
    SetPicture(item, "img_shop", PicturePath(role->icon));
    OnPress(item, "btn_buyshop", [role] { g_core->PushEvent(EVENT_TANKS_BUY_TANK, role->tank_id); });
    return true;
}

bool DescribeSkin(const engine::Node* item, const oShopConfig& goods) {
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(goods.id);
    if (!TCHECK(skin, "cant find skin : %d", goods.id)) return false;
    SetText(item, "txt_shopname", skin->description);
    SetText(item, "txt_value", skin->value_text);
    SetPicture(item, "img_shop", PicturePath(skin->icon));
    // Owning the tank is checked before the money, so a player without the tank is not offered
    // more money for a skin he cannot buy yet.
    OnPress(item, "btn_buyshop", [skin, goods] {
        if (!g_gamedata->GetAccountTanks().HasTank(skin->tank_id)) return ShowNotice("You need to get the tank first");
        if (RequireMoney(goods.buy_way, goods.price)) g_core->PushEvent(EVENT_TANKS_BUY_SKIN, *skin);
    });
    return true;
}

void ShowOwned(const engine::Node* item, bool owned) {
    auto* button = Find<engine::Widget>(item, "btn_buyshop");
    // Hidden for every item, owned or not, so ShowPage must call this before it shows the label of
    // a discounted one.
    SetVisible(item, "img_discount", false);
    SetVisible(button, "txt_owned", owned);
    SetVisible(button, "txt_price", !owned);
    SetVisible(button, "img_cur_icon", !owned);
    button->setEnabled(!owned);
}

}  // namespace

void GoodsShop::ShowPage(eGoodsType type) {
    m_items.clear();
    const AccountTanks& held = g_gamedata->GetAccountTanks();
    std::vector<engine::Ref<engine::Node>> discounted, ordinary, owned;
    for (const auto& [goodsId, goods] : g_config->GetAllShopInfo()) {
        if (goods.goods_type != type) continue;
        const engine::Ref<engine::Node> item = NewShelfItem("pnl_shop_skin_tank_item");
        // A record whose tank or skin is not in its table is left out of the page.
        if (!(type == eGoods_Tank ? DescribeTank(item, goods) : DescribeSkin(item, goods))) continue;
        // If two records sell the same id, the first item stays in the map, and only that one is
        // marked after a purchase.
        m_items.emplace(goods.id, item);

        const bool isOwned = type == eGoods_Tank ? held.HasTank(goods.id) : held.HasSkin(goods.id);
        ShowOwned(item, isOwned);
        SetPicture(item, "btn_buyshop/img_cur_icon", CurrencyIcon(goods.buy_way));
        SetText(item, "btn_buyshop/txt_price", goods.price);
        if (isOwned) {
            owned.push_back(item);
        } else if (goods.discount == kNoDiscount) {
            ordinary.push_back(item);
        } else {
            SetVisible(item, "img_discount", true);
            SetText(item, "img_discount/txt_discount", tools::Format("Discount %d for a limited time", goods.discount));
            discounted.push_back(item);
        }
    }

    // Discounted items come first, then ordinary ones, then those already owned; within each group
    // the order of the shop table is kept.
    std::vector<engine::Ref<engine::Node>> items = std::move(discounted);
    items.insert(items.end(), ordinary.begin(), ordinary.end());
    items.insert(items.end(), owned.begin(), owned.end());
    FillShelf(items);
}

void GoodsShop::update_tank_skin_item_after_buy(int id) {
    // An id that is not on the page shown last is ignored.
    if (const auto item = m_items.find(id); item != m_items.end()) ShowOwned(item->second, true);
}

}  // namespace game
