#pragma once

#include <map>

#include "Module/Common/WebRequest.h"

struct oShopConfig;

namespace game {

/// The shop's page of chips, and the box in which the player says how many he wants.
class ChipShop : public WebResponder, public tcore::ITimer {
public:
    void Launch();
    void Enter();
    void Exit();
    void ShowPage();
    void HideBuyBox();

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    /// The ids of the timers that repeat a held button.
    enum Step { kMore = 10, kFewer = 11 };

    void BindQuantityButton(const char* name, Step step);
    void InitShopConfirm(const oShopConfig& goods);
    void StepQuantity(Step step);
    void SetQuantity(int quantity);
    void ShowHeldCount(int chipId);

    void Buy();
    void RequestBuyChip(int chipId, int count);
    void OnChipBought(const Reply& reply);
    void on_chip_buy_success(tcore::ICore* core, int chipId);

    engine::Ref<engine::Node> m_box;
    /// The shelf's items by chip id.
    std::map<int, engine::Ref<engine::Node>> m_items;
    /// What the box offers.
    const oShopConfig* m_goods = nullptr;
    int m_quantity = 1;
    /// The last purchase sent.
    int m_boughtChip = 0;
    int m_boughtCount = 0;
};

}  // namespace game
