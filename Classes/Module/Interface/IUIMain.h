#pragma once

#include <functional>

#include "API/IModule.h"

namespace engine {
class Node;
}

namespace game {
class JsonNode;
}

enum class eLobbyAction { Boss = 1, ChaosBattle, TeamBattle, Expedition, Share };

/// The lobby.
class IUIMain : public IModule {
public:
    /// Applies a server's list of rewards to the account and shows it. `onDone`, which may be empty, runs when the
    /// player has seen it, or at once when there is nothing to see.
    virtual void response_reward_deal(const game::JsonNode& rewards, std::function<void()> onDone) = 0;
    /// Acts as a lobby button would, whatever the account's level.
    virtual void TransferActivityTaskType(eLobbyAction type) = 0;
    virtual void request_first_charge(tcore::ICore* core) = 0;
    /// Pop-ups wait in a queue; closing one shows the next.
    virtual void push_view_into_list(engine::Node* view) = 0;
    virtual void display_view_from_list() = 0;
    virtual void request_have_rookie() = 0;
    virtual void request_get_season_reward(tcore::ICore* core) = 0;
    /// Hands out, one list after another, the rewards that the shop holds.
    virtual void showstorereward() = 0;
    virtual void request_share_activity_action(tcore::ICore* core) = 0;
};

inline IUIMain* g_uimain = nullptr;

namespace game {
/// The setting that is true from when a level opens a chip slot until the player has looked at his chips.
inline constexpr const char* kNewChipSlotSetting = "chip";
}  // namespace game
