#pragma once

#include "Module/Common/WebRequest.h"

struct oSkinConfig;

namespace game {

/// The one way to buy a tank or a skin, from any scene: `EVENT_TANKS_BUY_TANK` or `EVENT_TANKS_BUY_SKIN` has the player
/// asked, and the matching `_SUCCESS` event follows once the account holds the goods.
class Purchases : public WebResponder {
public:
    void Launch();

private:
    void on_tanks_buy_tank(tcore::ICore* core, int tankId);
    void on_tanks_buy_skin(tcore::ICore* core, const oSkinConfig& skin);
    void RequestBuyTank(int tankId);
    void RequestBuySkin(long long skinId);
    void OnTankBought(const Reply& reply);
    void OnSkinBought(const Reply& reply);
};

}  // namespace game
