#pragma once

#include <map>
#include <set>

#include "Proto/Game.pb.h"
#include "server/accounts/Account.h"

namespace server {

class Accounts;
class Sessions;
class Teams;

/// The gate's side of friendships, and who is on-line. Whatever account a request names as its sender, it is the
/// session's that acts.
class Friends {
public:
    Friends(Accounts& accounts, Sessions& gate, Teams& teams);

    void OnLoggedOut(AccountId account) { m_shownRequests.erase(account); }

private:
    void OnStatus(AccountId sender, const oCLIENT_REQUEST_FRIEND_STATUS_REQ& request);
    void OnNearby(AccountId sender, const oCLIENT_REQUEST_NEARBY_FRIENDS_REQ&);
    void OnRequestList(AccountId sender, const oCLIENT_FRIEND_REQ_LIST&);
    void OnAsk(AccountId sender, const oCLIENT_FRIEND_REQ& request);
    void OnAnswer(AccountId sender, const oCLIENT_AGREE_REQ& request);
    void OnDelete(AccountId sender, const oCLIENT_DEL_FRIEND_REQ& request);

    oFriendInfo Describe(const Account& account) const;
    void ShowRequests(AccountId account);
    void Introduce(AccountId account, AccountId newFriend) const;

    Accounts& m_accounts;
    Sessions& m_gate;
    Teams& m_teams;
    /// The unanswered requests that each game has been sent. It would ask its player about each as often as it came.
    std::map<AccountId, std::set<AccountId>> m_shownRequests;
};

}  // namespace server
