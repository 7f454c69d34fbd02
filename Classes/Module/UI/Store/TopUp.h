#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Module/Common/Receipts.h"
#include "Module/Common/WebRequest.h"

namespace game {

/// Diamonds for real money: the page of packs, the order, and the receipt with the rewards that it brings.
class TopUp : public WebResponder {
public:
    void Launch();
    void ShowPage();

    /// Posts the receipt, unless it is on its way already in this login. One of another account waits until that
    /// account logs in.
    void Redeem(const char* receipt);
    /// The lists of rewards that the lobby has yet to show to the player logged in.
    std::vector<JsonNode> Rewards() const;
    void DropFirstReward();

private:
    /// A login's account and session token: an answer that came for one login is of no use to another.
    struct Login {
        long long account;
        std::string token;
        bool operator==(const Login&) const = default;
    };
    struct Post {
        receipts::Receipt receipt;
        Login login;
    };
    struct Rewarded {
        JsonNode rewards;
        Login login;
    };

    /// What the server has said to the receipts of one login.
    struct Seen {
        Login login;
        /// Orders whose rewards have been queued.
        std::set<std::string> answered = {};
        /// Receipts of no known buyer that this account's login was refused.
        std::set<std::string> refused = {};
    };

    static Login LoginNow();
    Seen& ThisLogin();

    void request_charge_list();
    void response_deal_charge_list(const Reply& reply);
    void RequestOrder(int packId);
    void OnOrderCreated(const Reply& reply);
    void on_store_get_order_reward(const Reply& reply);
    void OnRedeemFailed(long long post);
    void on_login_success(tcore::ICore*) { m_switchedAway = false; }
    void on_switch_account(tcore::ICore*) { m_switchedAway = true; }

    /// The receipts on their way, by the context of their requests.
    std::map<long long, Post> m_posts;
    /// From a switch of accounts to the next login's success, while the account record is still the last account's.
    bool m_switchedAway = false;
    long long m_nextPost = 0;
    std::vector<Rewarded> m_rewards;
    Seen m_seen = {};
};

}  // namespace game
