/*
 * Sets up the friends scene and hands its life cycle to the parts that do the work. Launch
 * registers the scene and starts each part, some of which serve other scenes too; entering and
 * leaving then reach only the search and the list.
 */
#include "Module/UI/Friend/UIFriend.h"

#include "Module/Common/Analytics.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Scenes.h"

namespace game {

bool UIFriend::Initialize(tcore::ICore*) {
    g_uifriend = this;
    return true;
}

bool UIFriend::Launch(tcore::ICore*) {
    RegisterScene(kFriendsScene, HANDLER(UIFriend::on_scene_init), HANDLER(UIFriend::on_scene_enter),
                  HANDLER(UIFriend::on_scene_exit));
    FollowGoldExchange(kFriendsScene);
    m_list.Launch();
    m_search.Launch();
    m_friendships.Launch();
    m_detail.Launch();
    m_headBoards.Launch();
    return true;
}

void UIFriend::on_scene_init(tcore::ICore*, tcore::ISceneLayer* layer) {
    BindMoneyButtons(layer);
    BindBackToLobby(layer);
}

void UIFriend::on_scene_enter(tcore::ICore*, tcore::ISceneLayer*) {
    UpdateMoney();
    // The input field is made anew on each entry.
    m_search.Enter();
    m_list.Enter();
    Track("ui_open_friend");
    TrackScene();
}

void UIFriend::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    m_list.Exit();
}

}  // namespace game
