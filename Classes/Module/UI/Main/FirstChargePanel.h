#pragma once

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/scene/Node.h"

namespace game {

/// The advertisement for the first top-up, queued at most once for each login.
class FirstChargePanel final : public LobbyResponder {
public:
    void Launch();
    void request_first_charge();

private:
    void OnOffer(const JsonNode& value);

    engine::Ref<engine::Node> m_panel;
};

}  // namespace game
