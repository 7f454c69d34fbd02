/*
 * Declares the store as a thin coordinator: the member objects do the work of the pages, and the
 * class picks among them and forwards calls made through IUIStore. Clicks and scene entry meet in
 * OpenPage, with m_enterPage as the shared state.
 */
#pragma once

#include <vector>

#include "Module/Interface/IUIStore.h"
#include "Module/UI/Store/ChipShop.h"
#include "Module/UI/Store/Discounts.h"
#include "Module/UI/Store/GoldExchange.h"
#include "Module/UI/Store/GoodsShop.h"
#include "Module/UI/Store/TopUp.h"
#include "engine/ui/Button.h"

namespace game {

/// The scene "store" with its four pages, and the gold exchange that opens over any scene.
class UIStore final : public IUIStore {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    // Receipts and rewards stay with TopUp; this class keeps no copy of them.
    void IAPSuccessResponse(const char* receipt) override { m_topUp.Redeem(receipt); }
    std::vector<JsonNode> getStoreReward() const override { return m_topUp.Rewards(); }
    void delFirstStoreReward() override { m_topUp.DropFirstReward(); }
    void updateMoney() override;

private:
    using Page = define::StoreEnterPage;

    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_tanks_buy_tank_success(tcore::ICore* core, int tankId);
    void on_tanks_buy_skin_success(tcore::ICore* core, int skinId);
    void on_store_diamond_recharge(tcore::ICore* core);
    void on_store_set_enter_page(tcore::ICore* core, Page page);
    void on_click_store_btn_chip();
    void on_click_store_btn_tank();
    void on_click_store_btn_skin();
    void on_click_store_btn_recharge();
    void on_click_store_btn_back();
    void on_click_store_btn_add_gold();
    void on_click_store_btn_add_diamond();

    // Records a valid page in m_enterPage before showing it, and ignores others.
    void OpenPage(Page page);

    // Serves as both the page now showing and the one to open at the next entry.
    Page m_enterPage = Page::Tanks;
    /// In the order of the pages.
    std::vector<engine::Ref<engine::Button>> m_tabs;
    ChipShop m_chips;
    // Launch does not start this one; OpenPage is what puts it to use.
    GoodsShop m_goods;
    TopUp m_topUp;
    GoldExchange m_exchange;
    Discounts m_discounts;
};

}  // namespace game
