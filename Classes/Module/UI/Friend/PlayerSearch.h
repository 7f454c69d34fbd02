#pragma once

#include "Module/Common/WebRequest.h"
#include "engine/ui/TextField.h"

namespace game {

class FriendList;

/// Finds one player by his id, and shows him in place of the friend list.
class PlayerSearch : public WebResponder {
public:
    explicit PlayerSearch(FriendList& list) : m_list(list) {}

    void Launch();
    void Enter();

private:
    void on_search_player(tcore::ICore* core);
    void OnSearchReply(const Reply& reply);

    FriendList& m_list;
    engine::Ref<engine::TextField> m_input;
};

}  // namespace game
