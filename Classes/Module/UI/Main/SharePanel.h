#pragma once

#include <string>

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/scene/Node.h"

namespace game {

/// The player's invitation link, and the points it has earned, which he can turn into coins.
class SharePanel final : public LobbyResponder {
public:
    void Launch();
    void Open();
    /// Tells the server that the player has shared something, for the activities.
    void request_share_activity_action();

private:
    void request_get_share_info();
    void request_get_share_reward();
    void OnShareInfo(const JsonNode& value);
    void ShowPoints(int points);
    void Share(int channel);
    void OnPointsConverted(const JsonNode& value);

    engine::Ref<engine::Node> m_panel;
    /// Empty until the server has sent the invitation code.
    std::string m_link;
};

}  // namespace game
