#pragma once

#include "Module/Common/JsonNode.h"
#include "Module/Interface/AccountRecords.h"

namespace game {

/// A player as the servers describe a friend. `fields` then tells whether all of him was there.
inline Friend ReadFriend(JsonFields& fields) {
    return {.id = fields.TextInt64("target"),
            .rank_id = fields.TextInt("rank_id"),
            .name = fields.Text("name"),
            .level = fields.TextInt("level"),
            .star = fields.TextInt("star"),
            .tank_id = fields.TextInt("tank_id"),
            .headimgurl = fields.Text("headimgurl"),
            .head_board = fields.TextInt("head_board")};
}

}  // namespace game
