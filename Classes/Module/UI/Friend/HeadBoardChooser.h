#pragma once

#include <map>

#include "Module/Common/WebRequest.h"

namespace game {

class PlayerDetailPanel;

/// The pop-up in which the player buys and puts on the frames for his picture.
class HeadBoardChooser : public WebResponder {
public:
    explicit HeadBoardChooser(PlayerDetailPanel& detail) : m_detail(detail) {}

    void Launch();
    void Show(tcore::ISceneLayer* layer);

private:
    void on_request_use_head_board(tcore::ICore* core, int id);
    void on_request_buy_head_board(tcore::ICore* core, int id);
    void OnPutOn(const Reply& reply);
    void OnBought(const Reply& reply);
    void update_head_board_btn();

    PlayerDetailPanel& m_detail;
    engine::Ref<engine::Node> m_layout;
    /// By the id of their head board.
    std::map<int, engine::Ref<engine::Node>> m_cells;
};

}  // namespace game
