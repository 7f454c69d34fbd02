#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "Proto/Common.pb.h"
#include "server/accounts/Account.h"
#include "server/battle/Battle.h"

namespace server {

/// Players who go to one battle together. They gather in the team room, then choose their tanks in the match room.
struct Team {
    enum class Stage { Gathering, Choosing };

    struct Member {
        oMemberInfo info = {};
        bool isBot = false;

        AccountId Id() const { return info.player_id(); }
        bool IsReady() const { return info.status() == member_ready; }
    };

    eMatchType mode = single;
    int levelId = 0;
    size_t places = 1;
    /// The leader comes first.
    std::vector<Member> members = {};
    std::set<AccountId> invited = {};
    Stage stage = Stage::Gathering;
    /// When the battle begins, whoever is ready. An expedition waits without end.
    std::optional<std::int64_t> deadlineMs = {};

    AccountId Leader() const { return members.front().Id(); }
    /// Null for a stranger.
    Member* Find(AccountId account);
    std::vector<AccountId> Ids() const;
    bool HasRoom() const { return members.size() < places; }
    bool IsDue(std::int64_t nowMs) const;
    Match AsMatch() const;
};

}  // namespace server
