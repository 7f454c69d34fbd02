#pragma once

#include <string>

#include "Module/Interface/IConnection.h"

class oSERVER_ADD_FRIEND_REQ_LIST;
class oSERVER_DEL_FRIEND_AWS;
class oSERVER_FRIEND_AGREE_PUSH;
class oSERVER_FRIEND_REQ_ERROR;

namespace game {

class FriendList;
class PlayerDetailPanel;

/// Makes and ends friendships through the gate, in any scene. Requests that come in are asked one at a time.
class Friendships {
public:
    Friendships(FriendList& list, PlayerDetailPanel& detail) : m_list(list), m_detail(detail) {}

    void Launch();

private:
    void on_add_friend(tcore::ICore* core, long long playerId);
    void on_delete_friend(tcore::ICore* core, long long playerId);
    void on_deal_friend_request(tcore::ICore* core);

    void OnSERVER_ADD_FRIEND_REQ_LIST(tcore::ICore* core, ISession* session, const oSERVER_ADD_FRIEND_REQ_LIST& list);
    void OnSERVER_FRIEND_AGREE_PUSH(tcore::ICore* core, ISession* session, const oSERVER_FRIEND_AGREE_PUSH& push);
    void OnSERVER_FRIEND_REQ_ERROR(tcore::ICore* core, ISession* session, const oSERVER_FRIEND_REQ_ERROR& result);
    void OnSERVER_DEL_FRIEND_AWS(tcore::ICore* core, ISession* session, const oSERVER_DEL_FRIEND_AWS& answer);

    /// False when the text is not JSON.
    bool AddFriend(const std::string& detailText, bool tracked);

    FriendList& m_list;
    PlayerDetailPanel& m_detail;
};

}  // namespace game
