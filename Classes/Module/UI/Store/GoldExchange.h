#pragma once

#include "Module/Common/WebRequest.h"

namespace game {

/// The pop-up that turns diamonds into gold. `EVENT_STORE_GOLD_CONVERT` opens it over any scene.
class GoldExchange : public WebResponder {
public:
    void Launch();
    void Close() { m_layer->removeFromParent(); }

private:
    void InitLayerGoldConvert();
    void on_store_gold_convert(tcore::ICore* core);
    void Exchange(int lots);
    void RequestExchange(long long lots);
    void OnExchanged(const Reply& reply);

    engine::Ref<engine::Node> m_layer;
};

}  // namespace game
