#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "API/ITimer.h"
#include "Proto/Common.pb.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace game {

/// The team room's "pnl_friends": whom the leader can invite, on the tabs of his friends and of nearby players.
class InviteList final : tcore::ITimer {
public:
    /// `canInvite` says whether the player leads the team, and `isMember` whether somebody is in it already.
    InviteList(std::function<bool()> canInvite, std::function<bool(long long id)> isMember)
        : m_canInvite(std::move(canInvite)), m_isMember(std::move(isMember)) {}

    void Attach(const engine::Node* root);
    void StopRefreshing();

    void RefreshFriendPanel();
    void RefreshRecommendFriendPanel();
    /// Builds the tab that is showing anew.
    void Refresh();
    void RemoveRow(long long playerId);

    /// They show when their tab is next built.
    std::vector<oFriendInfo>& Recommended() { return m_recommended; }

private:
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;
    void SwitchTab(bool toFriends);
    void AddPlayer(const oFriendInfo& candidate);

    std::function<bool()> m_canInvite;
    std::function<bool(long long)> m_isMember;
    std::vector<oFriendInfo> m_recommended;

    engine::Ref<engine::Button> m_friendTab;
    engine::Ref<engine::Button> m_recommendedTab;
    engine::Ref<engine::ListView> m_list;
    engine::Ref<engine::Node> m_rowTemplate;
    std::unordered_map<long long, engine::Ref<engine::Node>> m_rows;
    /// A refresh came while a finger was held on an invite button.
    bool m_refreshWaits = false;
};

}  // namespace game
