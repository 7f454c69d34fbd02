/*
 * Drives the garage: m_current walks through the configured tanks, and the panel is rebuilt for
 * the tank it points at. Choosing a skin changes the name, picture, trials and offer without
 * moving m_current. The buy button only pushes an event, which Purchases answers; its success
 * event comes back here and the panel is rebuilt from the changed holdings. on_scene_init must
 * come before the rest, as it finds the widgets and sets m_current.
 */
#include "Module/UI/Tanks/UITanks.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr const char* kScene = "tanks";
constexpr float kSkinIconScale = 0.7f;

/// Such a skin stands for the tank itself.
bool IsOriginal(const oSkinConfig& skin) {
    return skin.description == "Original coating";
}

// True also for a tank that is not sold and not held; such a tank shows neither lock nor price.
bool NeedsNoBuying(const oRoleConfig& role) {
    return role.goods_id == kGoodsNotSold || g_gamedata->GetAccountTanks().HasTank(role.tank_id);
}

bool NeedsNoBuying(const oSkinConfig& skin) {
    return skin.goods_id == kGoodsNotSold || g_gamedata->GetAccountTanks().HasSkin(skin.skin_id);
}

}  // namespace

bool UITanks::Initialize(tcore::ICore*) {
    g_uitank = this;
    return true;
}

bool UITanks::Launch(tcore::ICore* core) {
    RegisterScene(kScene, HANDLER(UITanks::on_scene_init), HANDLER(UITanks::on_scene_enter));
    // Purchases is started here but listens to global events, so it serves buying from other
    // scenes as well.
    m_purchases.Launch();
    core->RegisterEvent(EVENT_TANKS_BUY_TANK_SUCCESS, HANDLER(UITanks::on_tanks_buy_tank_success));
    core->RegisterEvent(EVENT_TANKS_BUY_SKIN_SUCCESS, HANDLER(UITanks::on_tanks_buy_skin_success));
    FollowGoldExchange(kScene);
    return true;
}

void UITanks::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    m_root = layer->GetUIRoot();
    m_panel = Find(m_root, "pnl_tanks");
    m_buyButton = Find<engine::Widget>(m_root, "pnl_btn/btn_buy_tank");
    InitTanks();
    BindButton(layer, "btn_back", HANDLER(UITanks::on_tanks_btn_back));
    BindButton(layer, "btn_add_gold", HANDLER(UITanks::on_tanks_btn_add_gold));
    BindButton(layer, "btn_add_diamond", HANDLER(UITanks::on_tanks_btn_add_diamond));
    // With no tanks configured the arrow buttons stay unbound, because their handlers dereference
    // m_current. The back and money buttons are bound above and still work.
    if (!TCHECK(!g_config->GetAllRoleInfo().empty())) return;
    BindButton(layer, "btn_pre_tank", HANDLER(UITanks::on_tanks_btn_pre_tank));
    BindButton(layer, "btn_next_tank", HANDLER(UITanks::on_tanks_btn_next_tank));
}

void UITanks::InitTanks() {
    // With no tanks this equals end(), which on_scene_enter tests before showing anything.
    m_current = g_config->GetAllRoleInfo().begin();
}

void UITanks::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    UpdateMoney();
    if (m_current != g_config->GetAllRoleInfo().end()) ShowTankAsItComes();
    Track("ui_open_my_tank");
    TrackScene();
}

void UITanks::on_tanks_btn_back() {
    g_core->ReplaceScene("main");
}

void UITanks::on_tanks_btn_add_diamond() {
    OpenTopUp();
}

void UITanks::on_tanks_btn_add_gold() {
    OpenGoldExchange();
}

void UITanks::on_tanks_btn_buy_tank() {
    g_core->PushEvent(EVENT_TANKS_BUY_TANK, Role().tank_id);
}

void UITanks::on_tanks_btn_pre_tank() {
    const AllRoleInfo& roles = g_config->GetAllRoleInfo();
    // Stepping back from the first tank starts at end(), so std::prev gives the last one; with a
    // single tank it stays where it is.
    m_current = std::prev(m_current == roles.begin() ? roles.end() : m_current);
    ShowTankAsItComes();
    PlayTankVoice(Role().tank_id);
}

void UITanks::on_tanks_btn_next_tank() {
    const AllRoleInfo& roles = g_config->GetAllRoleInfo();
    if (++m_current == roles.end()) m_current = roles.begin();
    ShowTankAsItComes();
    PlayTankVoice(Role().tank_id);
}

// Shows a tank afresh: its first skin row is marked as chosen and the buy button buys the tank
// itself.
void UITanks::ShowTankAsItComes() {
    UpdateTankInfo();
    if (!m_skinButtons.empty()) MarkSkin(m_skinButtons.front());
    OnPress(m_buyButton, [this] { on_tanks_btn_buy_tank(); });
}

void UITanks::UpdateTankInfo() {
    const oRoleConfig& role = Role();
    SetText(m_panel, "txt_tank_name", role.name);
    SetText(m_panel, "txt_tank_des", role.description);
    VerticalDrawing(role.tank_id, role.skin_default);
    ShowTrialsLeft(g_gamedata->GetAccountTanks().TankTrialsLeft(role.tank_id));
    SetVisible(m_panel, "img_locked", !NeedsNoBuying(role));
    // ShowOffer reveals widgets but never hides them, so the previous tank's offer has to go
    // first.
    HideOffer();
    if (!NeedsNoBuying(role)) ShowOffer(role.goods_id, role.gain_description);

    Find(m_panel, "lsv_skins")->removeAllChildren();
    // Cleared together with the rows; otherwise MarkSkin would go on switching buttons of rows
    // that were removed.
    m_skinButtons.clear();
    for (const auto& [id, skin] : g_config->GetAllSkinInfo()) {
        if (skin.tank_id == role.tank_id) AddSkinRow(skin);
    }
}

void UITanks::AddSkinRow(const oSkinConfig& skin) {
    const engine::Node* row = AddRow(Find(m_panel, "lsv_skins"), Find(m_root, "pnl_item"));
    SetPicture(row, "img_skin", PicturePath(skin.icon));
    Find(row, "img_skin")->setScale(kSkinIconScale);
    SetText(row, "txt_buy_name", skin.description);
    SetVisible(row, "img_locked", !NeedsNoBuying(skin));

    auto* button = Find<engine::Widget>(row, "btn_select_skin");
    m_skinButtons.emplace_back(button);
    // The handler keeps a reference to the skin's entry in the configuration, which must therefore
    // outlive the row.
    OnRelease(button, [this, &skin, button] { SelectSkin(skin, button); });
}

void UITanks::SelectSkin(const oSkinConfig& skin, const engine::Widget* button) {
    const oRoleConfig& role = Role();
    const AccountTanks& held = g_gamedata->GetAccountTanks();
    const bool original = IsOriginal(skin);
    SetText(m_panel, "txt_tank_name", original ? role.name : skin.description);
    // The original skin shows the trials of the tank, another skin its own.
    ShowTrialsLeft(original ? held.TankTrialsLeft(role.tank_id) : held.SkinTrialsLeft(skin.skin_id));

    HideOffer();
    // With the tank settled, the offer is for the skin, if that still needs buying. Otherwise the
    // original, or an unsold skin not yet held, brings up the tank's offer, and a sold skin its
    // own. Example: for a tank not held and a skin priced at 300, the button shows 300, and
    // pressing it makes Purchases reply that the tank is needed first.
    if (NeedsNoBuying(role)) {
        if (!NeedsNoBuying(skin)) ShowOffer(skin.goods_id, skin.gain_description);
    } else if (original || skin.goods_id == kGoodsNotSold) {
        if (original || !held.HasSkin(skin.skin_id)) ShowOffer(role.goods_id, role.gain_description);
    } else if (!held.HasSkin(skin.skin_id)) {
        ShowOffer(skin.goods_id, skin.gain_description);
    }

    MarkSkin(button);
    VerticalDrawing(role.tank_id, skin.skin_id);
    OnRelease(m_buyButton, [this, &skin] { BuySkin(skin); });
}

void UITanks::MarkSkin(const engine::Widget* chosen) {
    // The chosen button is the disabled one, so it cannot be chosen twice; the others are enabled
    // again.
    for (const auto& button : m_skinButtons) button->setEnabled(button.get() != chosen);
}

void UITanks::BuySkin(const oSkinConfig& skin) {
    // The original skin is not bought by itself: this asks for the tank.
    if (IsOriginal(skin)) return g_core->PushEvent(EVENT_TANKS_BUY_TANK, Role().tank_id);
    if (skin.goods_id == kGoodsObtainedElsewhere) return m_buyButton->setVisible(false);
    if (skin.goods_id != kGoodsNotSold) g_core->PushEvent(EVENT_TANKS_BUY_SKIN, skin);
}

void UITanks::VerticalDrawing(int tankId, int skinId) {
    ShowPortrait(Find(m_panel, "pnl_show"), tankId, skinId);
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(skinId);
    // For a skin missing from the configuration the earlier value text stays, though the portrait
    // is still asked for.
    if (skin) SetText(m_panel, "txt_value", skin->value_text);
}

// Expects HideOffer to have run. It then shows either the words or the price; goods unknown to the
// shop leave both hidden.
void UITanks::ShowOffer(int goodsId, const std::string& howToGain) {
    if (goodsId == kGoodsObtainedElsewhere) {
        SetVisible(m_panel, "txt_gain_des", true);
        return SetText(m_panel, "txt_gain_des", howToGain);
    }
    const oShopConfig* goods = g_config->GetAllShopInfo().GetShopById(goodsId);
    if (!goods) return;
    m_buyButton->setVisible(true);
    SetText(m_buyButton, "txt_tank_price", goods->price);
    SetPicture(m_buyButton, "img_money_icon", CurrencyIcon(goods->buy_way));
}

void UITanks::HideOffer() {
    m_buyButton->setVisible(false);
    SetVisible(m_panel, "txt_gain_des", false);
}

void UITanks::ShowTrialsLeft(std::optional<int> battles) {
    SetVisible(m_panel, "txt_trial", battles.has_value());
    // Tests whether there is a number, not whether it is above zero: 0 trials left still shows the
    // line, with 0 in it.
    if (battles) SetText(m_panel, "txt_trial", tools::Format("You may try %d time", *battles));
}

void UITanks::on_tanks_buy_tank_success(tcore::ICore*, int tankId) {
    if (!InScene(kScene)) return;
    // Purchases has stored the tank before the event, so the lock and the price disappear in this
    // rebuild.
    UpdateTankInfo();
    UpdateMoney();
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    if (role) ShowNotice("Congratulations for getting than" + role->name);
}

void UITanks::on_tanks_buy_skin_success(tcore::ICore*, int skinId) {
    if (!InScene(kScene)) return;
    UpdateMoney();
    UpdateTankInfo();
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(skinId);
    if (!skin) return;
    // Must follow UpdateTankInfo, which draws the tank's default skin; this puts the bought one
    // back in the picture.
    VerticalDrawing(skin->tank_id, skinId);
    ShowNotice("Congratulations for getting than" + skin->description + "Coating");
}

}  // namespace game
