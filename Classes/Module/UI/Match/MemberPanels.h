#pragma once

#include <vector>

#include "Proto/Common.pb.h"
#include "engine/scene/Node.h"

namespace game {

/// The other members of the team, and their panels in the match room. Their states are kept whether or not the room
/// is on screen.
class MemberPanels {
public:
    void Reset(long long leaderId, std::vector<oMemberInfo> members);
    void Show(engine::Node* root);

    bool AllReady() const;
    /// These ignore a player who is not a member.
    void Update(const oMemberInfo& info);
    void SetNotReady(long long playerId);
    void Remove(long long playerId);

private:
    oMemberInfo* FindMember(long long playerId);
    void Redraw();

    long long m_leader = 0;
    std::vector<oMemberInfo> m_members;
    engine::Ref<engine::Node> m_root;
};

}  // namespace game
