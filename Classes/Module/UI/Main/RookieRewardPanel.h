#pragma once

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/ui/ListView.h"

namespace game {

/// The series of gifts for a new player, one a day.
class RookieRewardPanel final : public LobbyResponder {
public:
    void Launch();
    void Open();
    void Dismiss() { m_popUp->removeFromParent(); }
    /// The answer may queue the pop-up, once for each login.
    void request_have_rookie();
    /// The lobby's button is there only while gifts are left.
    void ShowButton() const;
    void ForgetAccount();

private:
    void request_get_rookie();
    void OnRookieState(const JsonNode& value);
    void ShowDays(const std::vector<JsonNode>& days);
    void OnReceived(const JsonNode& value);
    void OfferGift(bool offered);

    engine::Ref<engine::Node> m_popUp;
    engine::Ref<engine::ListView> m_list;
    /// -1 until the server has told.
    int m_daysReceived = -1;
    int m_dayCount = 0;
    bool m_firstEntryAfterLogin = true;
};

}  // namespace game
