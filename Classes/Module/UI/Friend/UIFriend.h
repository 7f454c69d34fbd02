#pragma once

#include "Module/Interface/IUIFriend.h"

namespace game {

class UIFriend final : public IUIFriend {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void update_player_detail_view(const PlayerDetail&) override {}
    void init_head_board(tcore::ISceneLayer*) override {}
};

}  // namespace game
