#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Proto/Common.pb.h"
#include "server/net/MessageSink.h"

namespace server {

/// A team as it goes to battle. Its members own what they have chosen, and the mode is open to them.
struct Match {
    struct Member {
        std::int64_t account = 0;
        int tankId = 0;
        int skinId = 0;
        int planId = 0;
        /// An invited bot, which has an account but never connects: the battle plays it.
        bool bot = false;
    };

    /// The battle's id in the game, where it must differ from the id of every other object. It is 2^40 or more.
    std::int64_t id = 0;
    eMatchType mode = single;
    /// The story level or the expedition's enemy; otherwise 0.
    int levelId = 0;
    /// The leader comes first. The battle fills the other places itself.
    std::vector<Member> members = {};
    unsigned seed = 0;
    /// In place of the mode's own length.
    std::optional<int> seconds = {};
    std::int64_t startMs = 0;
};

/// One battle, without sockets. Everything is called on one thread. Logins, the clock and chat are not its business.
class Battle {
public:
    virtual ~Battle() = default;

    /// A member has connected, for the first time or again, and is sent the battle as it stands. The sink lives until
    /// `Leave`. Never called for a member who is connected or done.
    virtual void Join(std::int64_t account, MessageSink& sink) = 0;
    /// The member's connection is gone. They may come back.
    virtual void Leave(std::int64_t account) = 0;
    /// A frame from a connected member, wholly unchecked.
    virtual void OnMessage(std::int64_t account, int id, std::string_view body) = 0;
    /// Runs every step up to that time of the wall clock.
    virtual void AdvanceTo(std::int64_t nowMs) = 0;

    /// The results are written to the accounts and the settlement is sent: the battle may be destroyed.
    virtual bool IsOver() const = 0;
    /// The member has left for good or been settled early, and is free for another battle while this one goes on.
    virtual bool IsDone(std::int64_t account) const = 0;
};

/// Throws `std::runtime_error` when the resources do not allow that battle.
using BattleFactory = std::function<std::unique_ptr<Battle>(const Match&)>;

}  // namespace server
