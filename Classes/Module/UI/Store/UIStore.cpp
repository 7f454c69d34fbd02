/*
 * Runs the store scene: binds its tabs and money buttons, shows the page asked for, and refreshes
 * balances and goods after a purchase. A tab click goes straight to OpenPage, while a request from
 * another scene travels by event: the page is stored in m_enterPage, the scene is replaced, and
 * its entry handler opens that page. Launch has to run first, since it registers the scene and the
 * events that lead here.
 */
#include "Module/UI/Store/UIStore.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IUI.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Store/Shelf.h"

namespace game {
namespace {

constexpr int kTopUpLevel = 3;
// OpenPage uses the page's number minus one as the index, so these names must stand in the order
// of the Page values: page 2 chooses the tab at index 1, "btn_tank".
constexpr const char* kTabs[] = {"btn_chip", "btn_tank", "btn_skin", "btn_recharge"};

}  // namespace

bool UIStore::Initialize(tcore::ICore*) {
    g_uistore = this;
    return true;
}

bool UIStore::Launch(tcore::ICore* core) {
    m_exchange.Launch();
    m_chips.Launch();
    m_discounts.Launch();
    m_topUp.Launch();
    RegisterScene(kStoreScene, HANDLER(UIStore::on_scene_init), HANDLER(UIStore::on_scene_enter),
                  HANDLER(UIStore::on_scene_exit));
    core->RegisterEvent(EVENT_TANKS_BUY_TANK_SUCCESS, HANDLER(UIStore::on_tanks_buy_tank_success));
    core->RegisterEvent(EVENT_TANKS_BUY_SKIN_SUCCESS, HANDLER(UIStore::on_tanks_buy_skin_success));
    core->RegisterEvent(EVENT_STORE_DIAMOND_RECHARGE, HANDLER(UIStore::on_store_diamond_recharge));
    core->RegisterEvent(EVENT_STORE_SET_ENTER_PAGE, HANDLER(UIStore::on_store_set_enter_page));
    FollowGoldExchange(kStoreScene);
    return true;
}

// Calls the free function UpdateMoney, which differs from this method by its capital letter, so
// there is no recursion.
void UIStore::updateMoney() {
    UpdateMoney();
}

void UIStore::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    // Without the clear, tabs of an earlier layer would keep the first four places, which are the
    // ones OpenPage indexes.
    m_tabs.clear();
    for (const char* name : kTabs) m_tabs.emplace_back(Find<engine::Button>(Find(layer->GetUIRoot(), "pnl_btn"), name));
    BindButton(layer, "btn_chip", HANDLER(UIStore::on_click_store_btn_chip));
    BindButton(layer, "btn_tank", HANDLER(UIStore::on_click_store_btn_tank));
    BindButton(layer, "btn_skin", HANDLER(UIStore::on_click_store_btn_skin));
    BindButton(layer, "btn_recharge", HANDLER(UIStore::on_click_store_btn_recharge));
    BindButton(layer, "btn_back", HANDLER(UIStore::on_click_store_btn_back));
    BindButton(layer, "btn_add_gold", HANDLER(UIStore::on_click_store_btn_add_gold));
    BindButton(layer, "btn_add_diamond", HANDLER(UIStore::on_click_store_btn_add_diamond));
}

void UIStore::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    m_chips.Enter();
    UpdateMoney();
    OpenPage(m_enterPage);
    Track("ui_open_store");
    TrackScene();
}

void UIStore::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    m_exchange.Close();
    m_chips.Exit();
    m_goods.Exit();
}

void UIStore::OpenPage(Page page) {
    // The page may come from an event, so this check keeps the tab index below within 0 to 3. A
    // page out of range leaves the current one showing.
    if (page < Page::Chips || page > Page::TopUp) return;
    m_enterPage = page;
    ChooseTab(m_tabs, m_tabs[static_cast<int>(page) - 1]);
    switch (page) {
        case Page::Chips: return m_chips.ShowPage();
        case Page::Tanks: return m_goods.ShowTanks();
        case Page::Skins: return m_goods.ShowSkins();
        case Page::TopUp: m_chips.HideBuyBox(); return m_topUp.ShowPage();
    }
}

void UIStore::on_tanks_buy_tank_success(tcore::ICore* core, int tankId) {
    // UITanks listens to the same event; the scene check leaves the answer to whichever scene is
    // showing.
    if (!InScene(kStoreScene)) return;
    PlayTankVoice(tankId);
    g_ui->buy_tank_show_off(core, tankId);
    UpdateMoney();
    m_goods.update_tank_skin_item_after_buy(tankId);
}

void UIStore::on_tanks_buy_skin_success(tcore::ICore* core, int skinId) {
    if (!InScene(kStoreScene)) return;
    UpdateMoney();
    g_ui->buy_skin_show_off(core, skinId);
    m_goods.update_tank_skin_item_after_buy(skinId);
}

// Inside the store the page changes in place, once the gold exchange is closed. From another scene
// the player must first pass the level check, and the store is then entered at the top-up page.
void UIStore::on_store_diamond_recharge(tcore::ICore* core) {
    if (InScene(kStoreScene)) {
        m_exchange.Close();
        OpenPage(Page::TopUp);
    } else if (RequireLevel(kTopUpLevel)) {
        core->PushEvent(EVENT_STORE_SET_ENTER_PAGE, Page::TopUp);
    }
}

void UIStore::on_store_set_enter_page(tcore::ICore* core, Page page) {
    // Must be set before the scene is replaced, because on_scene_enter reads it.
    m_enterPage = page;
    core->ReplaceScene(kStoreScene);
}

void UIStore::on_click_store_btn_back() {
    // OpenPage remembers the last page shown; resetting it here makes the next visit start at the
    // tanks.
    m_enterPage = Page::Tanks;
    g_core->ReplaceScene("main");
}

void UIStore::on_click_store_btn_chip() {
    OpenPage(Page::Chips);
}

void UIStore::on_click_store_btn_tank() {
    OpenPage(Page::Tanks);
}

void UIStore::on_click_store_btn_skin() {
    OpenPage(Page::Skins);
}

void UIStore::on_click_store_btn_recharge() {
    OpenPage(Page::TopUp);
}

void UIStore::on_click_store_btn_add_gold() {
    g_core->PushEvent(EVENT_STORE_GOLD_CONVERT);
}

void UIStore::on_click_store_btn_add_diamond() {
    // m_enterPage also tells which page is showing, so the button does nothing on the top-up page
    // itself.
    if (m_enterPage != Page::TopUp) g_core->PushEvent(EVENT_STORE_DIAMOND_RECHARGE);
}

}  // namespace game
