#pragma once

#include "Module/Common/WebRequest.h"

struct PlayerDetail;

namespace game {

/// The pop-up with a player's rank, statistics and favourite tank. `EVENT_FRIEND_DISPLAY_DETAIL` opens it for anyone.
class PlayerDetailPanel : public WebResponder {
public:
    void Launch();
    void Show(const PlayerDetail& player);
    void ShowNewHeadBoard(int headBoardId);
    void HideRelationButton();

private:
    void on_friend_display_detail(tcore::ICore* core, long long playerId);
    void OnDetailReply(const Reply& reply);

    engine::Ref<engine::Node> m_layout;
};

}  // namespace game
