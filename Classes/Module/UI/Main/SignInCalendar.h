#pragma once

#include <vector>

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/ui/Button.h"

namespace game {

/// The month's calendar: one reward for each day on which the player signs in.
class SignInCalendar final : public LobbyResponder {
public:
    void Launch();
    /// It appears when the server has told how far the player is.
    void Open();

private:
    void request_sign_month_list();
    void request_sign_today();
    void BuildDays();
    void MarkDays(int signedDays);
    void OnSignList(const JsonNode& value);
    void OnSignedIn(const JsonNode& value);

    engine::Ref<engine::Node> m_popUp;
    engine::Ref<engine::Node> m_centre;
    engine::Ref<engine::Button> m_signToday;
    std::vector<engine::Ref<engine::Node>> m_days;
};

}  // namespace game
