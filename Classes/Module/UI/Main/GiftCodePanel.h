#pragma once

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/ui/TextField.h"

namespace game {

/// Where a gift code is exchanged for rewards.
class GiftCodePanel final : public LobbyResponder {
public:
    void Launch();
    void Open();
    void Dismiss() { m_panel->removeFromParent(); }

private:
    void Exchange();
    void request_cdkey();

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::TextField> m_code;
};

}  // namespace game
