#pragma once

#include <vector>

#include "Module/Common/WebRequest.h"

namespace game {

/// Diamonds for real money: the page of packs, the order, and the receipt with the rewards that it brings.
class TopUp : public WebResponder {
public:
    void Launch();
    void ShowPage();

    void Redeem(const char* receipt);
    /// The lists of rewards that the lobby has yet to show.
    const std::vector<JsonNode>& Rewards() const { return m_rewards; }
    void DropFirstReward();

private:
    void request_charge_list();
    void response_deal_charge_list(const Reply& reply);
    void RequestOrder(int packId);
    void OnOrderCreated(const Reply& reply);
    void on_store_get_order_reward(const Reply& reply);

    std::vector<JsonNode> m_rewards;
};

}  // namespace game
