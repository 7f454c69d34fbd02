#pragma once

#include "Module/Common/WebRequest.h"
#include "Module/GameData/Account.h"

namespace game {

/// Fetches the account's records from the web API after a login, and opens the lobby when they have come.
class AccountRequests final : public WebResponder {
public:
    explicit AccountRequests(Account& account) : m_account(account) {}

    void Launch(tcore::ICore* core);

    struct Request;

private:
    void on_login_success(tcore::ICore* core);
    void on_request_all_friend(tcore::ICore* core);
    void Send(const Request& request);
    void Store(const Request& request, const Reply& reply);
    void OnAwaitedReply(const Request& request, const Reply& reply);

    Account& m_account;
    int m_awaitedRepliesSeen = 0;
};

}  // namespace game
