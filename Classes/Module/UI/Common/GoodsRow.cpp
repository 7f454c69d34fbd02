#include "Module/UI/Common/GoodsRow.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"

namespace game {
namespace {

struct Goods {
    const std::string& name;
    int icon;
    int goodsId;
    const std::string& howToGain;
    bool owned;
    std::optional<int> trialsLeft;
};

bool ShowRow(const engine::Node* row, const Goods& goods) {
    const bool usable = goods.owned || goods.trialsLeft || goods.goodsId == kGoodsNotSold;
    const bool elsewhere = !usable && goods.goodsId == kGoodsObtainedElsewhere;
    const bool onSale = !usable && !elsewhere;

    SetPicture(row, "img_icon", PicturePath(goods.icon));
    SetText(row, "txt_name", goods.name);
    SetVisible(row, "img_damaged", false);
    SetVisible(row, "txt_selected", false);
    SetVisible(row, "img_unlock", !usable);
    SetVisible(row, "txt_trial", goods.trialsLeft.has_value());
    SetVisible(row, "txt_feast_gain", elsewhere);
    SetVisible(row, "img_money_icon", onSale);
    SetVisible(row, "txt_price", onSale);

    if (goods.trialsLeft) SetText(row, "txt_trial", tools::Format("You may try %d time", *goods.trialsLeft));
    if (elsewhere) SetText(row, "txt_feast_gain", goods.howToGain);
    const oShopConfig* offer = g_config->GetAllShopInfo().GetShopById(goods.goodsId);
    if (onSale && TCHECK(offer, "cant find goods : %d", goods.goodsId)) {
        SetPicture(row, "img_money_icon", CurrencyIcon(offer->buy_way));
        SetText(row, "txt_price", offer->price);
    }
    return usable;
}

}  // namespace

bool ShowTankRow(const engine::Node* row, const oRoleConfig& role) {
    const AccountTanks& held = g_gamedata->GetAccountTanks();
    const std::optional<int> trials = held.TankTrialsLeft(role.tank_id);
    return ShowRow(row,
                   {role.name, role.icon, role.goods_id, role.gain_description, held.HasTank(role.tank_id), trials});
}

bool ShowSkinRow(const engine::Node* row, const oSkinConfig& skin) {
    const AccountTanks& held = g_gamedata->GetAccountTanks();
    const std::optional<int> trials = held.SkinTrialsLeft(skin.skin_id);
    return ShowRow(
        row, {skin.description, skin.icon, skin.goods_id, skin.gain_description, held.HasSkin(skin.skin_id), trials});
}

void SetRowChosen(const engine::Node* row, bool chosen) {
    SetEnabled(row, "btn_board", !chosen);
    SetVisible(row, "txt_selected", chosen);
}

bool LockDamageTankBtn(const engine::Node* row, int tankId) {
    const bool damaged = g_gamedata->GetAccountTanks().damaged_tanks.contains(tankId);
    SetVisible(row, "img_damaged", damaged);
    Find<engine::Widget>(row, "btn_board")->setTouchEnabled(!damaged);
    return damaged;
}

}  // namespace game
