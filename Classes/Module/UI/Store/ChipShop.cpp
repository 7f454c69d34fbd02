/*
 * Lists the chips on sale, lets the player choose a quantity in a box and sends the purchase to
 * the server. ShowPage builds the shelf, a press on an item opens the box through InitShopConfirm,
 * and the confirm button leads by way of Buy to the request. A good reply writes the new balances
 * and chips into the account data, then pushes an event whose handler redraws the texts. Enter has
 * to run before a page is shown, because it finds the box that the later steps write to.
 */
#include "Module/UI/Store/ChipShop.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Store/Shelf.h"

namespace game {
namespace {

constexpr int kBuyChip = 26;
constexpr int kMostAtOnce = 99;
// While a button is held the quantity moves by up to ten steps a second.
constexpr int kRepeatMs = 100;
/// Up to here the lobby guide may press the buttons, and it passes on only the beginning of a touch.
constexpr int kLastLevelWithoutRepeat = 3;

int Held(int chipId) {
    return g_gamedata->GetChipPack().GetChipCount(chipId);
}

}  // namespace

void ChipShop::Launch() {
    // The last handler sends the remembered purchase again, with the same chip and count, whatever
    // the box shows by then.
    RegisterReply(kBuyChip, HANDLER(ChipShop::OnChipBought), [this] { RequestBuyChip(m_boughtChip, m_boughtCount); });
    g_core->RegisterEvent(EVENT_CHIP_BUY_SUCCESS, HANDLER(ChipShop::on_chip_buy_success));
}

void ChipShop::Enter() {
    // The box belongs to the scene just entered, so it is looked up and its quantity buttons are
    // bound on every entry.
    m_box = Find(CurrentRoot(), "pnl_buycomfirm/pnl_center_confirm");
    m_items.clear();
    HideBuyBox();
    BindQuantityButton("btn_add", kMore);
    BindQuantityButton("btn_dec", kFewer);
}

void ChipShop::Exit() {
    // These timers have no end of their own and otherwise stop only on release. One left running
    // would keep writing to the box of a scene that the player has left.
    g_core->KillTimer(this, kMore);
    g_core->KillTimer(this, kFewer);
    m_items.clear();
}

void ChipShop::ShowPage() {
    m_items.clear();
    std::vector<engine::Ref<engine::Node>> items;
    for (const auto& [goodsId, goods] : g_config->GetAllShopInfo()) {
        if (goods.goods_type != eGoods_Chip) continue;
        // The key of the shop table is not used here. goods.id is the chip's id, by which the chip
        // table, the chip pack and m_items are searched.
        const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(goods.id);
        if (!TCHECK(chip, "cant find chip : %d", goods.id)) continue;

        const engine::Ref<engine::Node> item = NewShelfItem("pnl_shopitem");
        SetText(item, "txt_shopname", chip->name);
        SetText(item, "txt_description", chip->description);
        SetText(item, "txt_own_num", Held(goods.id));
        SetPicture(item, "img_shop", PicturePath(chip->icon));
        SetPicture(item, "btn_buyshop/img_cur_icon", CurrencyIcon(goods.buy_way));
        SetText(item, "btn_buyshop/txt_price", goods.price);
        // The button keeps a pointer to the shop record, which m_goods takes over when the box
        // opens, so the record must stay where it is while the page is up.
        OnPress(item, "btn_buyshop", [this, offer = &goods] { InitShopConfirm(*offer); });
        items.push_back(item);
        m_items.emplace(goods.id, item);
    }
    FillShelf(items);
}

void ChipShop::HideBuyBox() {
    SetVisible(CurrentRoot(), "pnl_buycomfirm", false);
}

void ChipShop::InitShopConfirm(const oShopConfig& goods) {
    // Set before anything else, since SetQuantity works out the price from it.
    m_goods = &goods;
    SetVisible(CurrentRoot(), "pnl_buycomfirm", true);
    OnPress(m_box, "btn_close", [this] {
        HideBuyBox();
        ShowHeldCount(m_goods->id);
    });
    SetText(m_box, "txt_getnum", Held(goods.id));
    if (const oChipConfig* chip = g_config->GetAllChipInfo().GetChip(goods.id)) {
        SetPicture(m_box, "img_shopicon", PicturePath(chip->icon));
        SetText(m_box, "txt_shopdes", chip->description);
        SetText(m_box, "txt_shopname", chip->name);
    }
    SetQuantity(1);
    SetPicture(m_box, "img_coinordiamond_icon", CurrencyIcon(goods.buy_way));
    OnPress(m_box, "btn_buycomfirm", [this] { Buy(); });
}

void ChipShop::BindQuantityButton(const char* name, Step step) {
    const auto press = [this, step] {
        // Up to level 3 a touch makes one step; from level 4 it starts a timer that steps until
        // release. The timer's id is the step itself, which OnTimer casts back.
        if (g_gamedata->GetAccountInfo().level <= kLastLevelWithoutRepeat) return StepQuantity(step);
        g_core->StartTimer(this, step, 0, tcore::kUnlimited, kRepeatMs);
    };
    OnHold(Find<engine::Widget>(m_box, name), press, [this, step] { g_core->KillTimer(this, step); });
}

void ChipShop::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    StepQuantity(static_cast<Step>(id));
}

void ChipShop::StepQuantity(Step step) {
    // The quantity stays within 1 to 99: one more than 99 gives 100 and is put back to 99, one
    // fewer than 1 gives 0 and is put back to 1.
    SetQuantity(std::clamp(m_quantity + (step == kMore ? 1 : -1), 1, kMostAtOnce));
}

void ChipShop::SetQuantity(int quantity) {
    m_quantity = quantity;
    SetText(m_box, "txt_buynum", quantity);
    // Widened before multiplying: a price of 30000000 times 99 is 2970000000, more than a 32-bit
    // int holds.
    SetText(m_box, "txt_price", static_cast<long long>(m_goods->price) * quantity);
}

void ChipShop::ShowHeldCount(int chipId) {
    // A chip with no item on the shelf is passed over.
    if (const auto item = m_items.find(chipId); item != m_items.end())
        SetText(item->second, "txt_own_num", Held(chipId));
}

void ChipShop::Buy() {
    if (!RequireMoney(m_goods->buy_way, static_cast<long long>(m_goods->price) * m_quantity)) return;
    RequestBuyChip(m_goods->id, m_quantity);
}

void ChipShop::RequestBuyChip(int chipId, int count) {
    const bool sent = WebRequest(kBuyChip, "/tank/chip/buyChip", this, 0, WebRequest::Spends::Yes)
                          .Account()
                          .Param("count", count)
                          .Param("chipId", chipId)
                          .Token()
                          .Send("Under purchase");
    // What the purchase that is out counts stays until its reply.
    if (!sent) return;
    // Remembered only once the request is out, because OnChipBought adds m_boughtCount to the pack
    // and the player may have changed m_quantity in the meantime.
    m_boughtChip = chipId;
    m_boughtCount = count;
}

void ChipShop::OnChipBought(const Reply& reply) {
    if (reply.Code() == kCodeShortOfGold) return OfferGold("Insufficient coins");
    if (reply.Code() == kCodeShortOfDiamonds) return OfferDiamonds("Insufficient diamond");
    if (!reply.Succeeded()) return ShowTokenError(reply);

    JsonFields fields(reply.Value());
    const int chipId = fields.TextInt("item_id");
    const int diamonds = fields.TextInt("diamond");
    const int gold = fields.TextInt("gold");
    // Nothing is changed unless every field is there. The reply's count need only be present; the
    // number added comes from m_boughtCount.
    if (!fields.Complete() || !reply.Value()["count"].Text()) return;

    AccountInfo& account = g_gamedata->GetAccountInfo();
    // The reply carries new totals, so the change must be taken before they overwrite the account:
    // 500 before and 380 after gives -120.
    Track("economy_account_gold_cost_to_buy_chip", static_cast<long long>(gold) - account.gold);
    Track("economy_account_diamond_cost_to_buy_chip", static_cast<long long>(diamonds) - account.diamond);
    account.diamond = diamonds;
    account.gold = gold;
    g_gamedata->GetChipPack().AddChip(chipId, m_boughtCount);
    g_core->PushEvent(EVENT_CHIP_BUY_SUCCESS, chipId);
}

void ChipShop::on_chip_buy_success(tcore::ICore*, int chipId) {
    // The reply may come after the player has left the shop. The account is up to date by then,
    // and only the drawing, which needs the shop's widgets, is skipped.
    if (!InScene(kStoreScene)) return;
    ShowNotice("Success in purchasing the chip");
    ShowHeldCount(chipId);
    UpdateMoney();
    SetText(m_box, "txt_getnum", Held(chipId));
}

}  // namespace game
