/*
 * Joins the parts of the friends feature into one module, which owns them by value and passes
 * calls from other modules straight on to the part concerned.
 */
#pragma once

#include "Module/Interface/IUIFriend.h"
#include "Module/UI/Friend/FriendList.h"
#include "Module/UI/Friend/Friendships.h"
#include "Module/UI/Friend/HeadBoardChooser.h"
#include "Module/UI/Friend/PlayerDetailPanel.h"
#include "Module/UI/Friend/PlayerSearch.h"

namespace game {

/// The scene "friends", the making and ending of friendships in any scene, and the pop-ups about a player.
class UIFriend final : public IUIFriend {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void update_player_detail_view(const PlayerDetail& player) override { m_detail.Show(player); }
    void init_head_board(tcore::ISceneLayer* layer) override { m_headBoards.Show(layer); }

private:
    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_exit(tcore::ICore* core, tcore::ISceneLayer* layer);

    // Members are constructed in the order of declaration. The list and the detail panel stand
    // before the parts that keep references to them, and must stay there.
    FriendList m_list;
    PlayerSearch m_search{m_list};
    PlayerDetailPanel m_detail;
    HeadBoardChooser m_headBoards{m_detail};
    Friendships m_friendships{m_list, m_detail};
};

}  // namespace game
