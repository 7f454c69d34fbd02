#pragma once

#include <vector>

#include "API/ICore.h"
#include "engine/ui/ListView.h"

struct Friend;

namespace game {

inline constexpr const char* kFriendsScene = "friends";

/// Fills the two rows of stars of a friend's row or of the search result, which is `card`.
void ShowFriendStars(int star, engine::Node* upperRow, engine::Node* lowerRow, int rankId, const engine::Node* card);

/// The friends in the order of their status, a page more whenever the list is scrolled to its end.
class FriendList : public tcore::ITimer {
public:
    void Launch();
    void Enter();
    void Exit();

    bool IsShown() const { return m_list && m_list->isVisible(); }
    void SetShown(bool shown);
    void ShowFromTheTop();
    void RemoveRow(long long friendId);

    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

private:
    struct Row {
        engine::Ref<engine::Node> node;
        /// Both are named after the friend's id, and so cannot be found by their names.
        engine::Ref<engine::Widget> detailButton;
        engine::Ref<engine::Widget> messageButton;
        long long friendId = 0;

        void Show(const Friend& shown);
    };

    void on_request_all_friend_info_success(tcore::ICore* core);
    void on_all_friends(tcore::ICore* core);
    void on_request_friend_status_finish(tcore::ICore* core);
    void OnListTouched(engine::TouchPhase phase);
    void AddFriendRow(const Friend& shown);

    /// Null outside the scene.
    engine::Ref<engine::ListView> m_list;
    std::vector<Row> m_rows;
    size_t m_pages = 1;
    bool m_reachedBottom = false;
};

}  // namespace game
