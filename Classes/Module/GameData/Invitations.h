#pragma once

#include <optional>
#include <string>

#include "Module/Interface/IConnection.h"
#include "Proto/Common.pb.h"

class oSERVER_MATCH_REQUEST_FRIEND_PUSH;

namespace game {

/// Offers a friend's invitation into a team to the player, and answers it. Only the latest one is kept.
class Invitations {
public:
    void Launch(tcore::ICore* core);
    void Clear() { m_pending.reset(); }

private:
    struct Invitation {
        long long inviterId;
        std::string inviterName;
        eMatchType type;
    };

    void OnSERVER_MATCH_REQUEST_FRIEND_PUSH(tcore::ICore* core, ISession*,
                                            const oSERVER_MATCH_REQUEST_FRIEND_PUSH& push);
    void on_check_invite_request(tcore::ICore* core);
    void Offer(tcore::ISceneLayer* layer);
    void AcceptRequest();
    void RefuseRequest() { Clear(); }

    std::optional<Invitation> m_pending;
};

}  // namespace game
