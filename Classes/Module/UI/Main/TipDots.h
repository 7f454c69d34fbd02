#pragma once

#include "Module/UI/Main/LobbyRequests.h"

namespace game {

/// The red dots that tell of a task, a sign-in or a rookie reward waiting to be collected.
class TipDots final : public LobbyResponder {
public:
    void Launch();
    void request_all_tip_dot();
};

}  // namespace game
