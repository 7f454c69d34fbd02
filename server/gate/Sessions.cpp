/*
 * Keeps track of which connection belongs to which account and dispatches frames accordingly. A
 * connection without an owner can only log in; afterwards its frames go to the time answer, a
 * registered route or the unrouted hook. Two maps mirror each other, account to connection and
 * back, and LogIn and LogOut change both before calling their hooks.
 */
#include "server/gate/Sessions.h"

#include "Proto/Framework.pb.h"
#include "engine/base/Clock.h"
#include "server/accounts/Accounts.h"

namespace server {
namespace {

void TellTime(Connection& connection, const oCFPID_TICK_SYNC_REQ& request) {
    oSFPID_TICK_SYNC_AWS answer;
    answer.mutable_sync()->set_client_tick(request.sync().client_tick());
    answer.mutable_sync()->set_server_tick(engine::wallClockMs());
    connection.Send(SFPID_TICK_SYNC_AWS, answer);
}

}  // namespace

std::vector<AccountId> Sessions::Online() const {
    std::vector<AccountId> accounts;
    for (const auto& [account, connection] : m_connections) accounts.push_back(account);
    return accounts;
}

void Sessions::Send(AccountId account, int id, const google::protobuf::MessageLite& message) const {
    if (IsOnline(account)) SinkOf(account).Send(id, message);
}

void Sessions::Disconnect(AccountId account) {
    if (!IsOnline(account)) return;
    // Closed first, because LogOut drops the pointer. If OnClosed follows later, it finds no
    // owner, so loggedOut does not run twice.
    m_connections.at(account)->Close();
    LogOut(account);
}

void Sessions::OnFrame(Connection& connection, int id, std::string_view body) {
    const auto owner = m_owners.find(&connection);
    if (owner == m_owners.end()) {
        if (id == CFPID_LOGIN_REQ) LogIn(connection, body);
    } else if (id == CFPID_TICK_SYNC_REQ) {
        TellTime(connection, Parse<oCFPID_TICK_SYNC_REQ>(body));
    } else if (const auto route = m_routes.find(id); route != m_routes.end()) {
        route->second(owner->second, body);
    } else {
        m_hooks.unrouted(owner->second, id, body);
    }
}

void Sessions::OnClosed(Connection& connection) {
    if (const auto owner = m_owners.find(&connection); owner != m_owners.end()) LogOut(owner->second);
}

/// Neither a refused nor a replaced connection is closed, because its game would at once connect again, without end.
void Sessions::LogIn(Connection& connection, std::string_view request) {
    const auto login = Parse<oCFPID_LOGIN_REQ>(request);
    const AccountId id = login.account();
    const std::optional<Account> account = m_accounts.ByToken(id, login.token());
    oSFPID_LOGIN_AWS answer;
    // An account whose name is still empty is refused with the same code as a wrong token.
    answer.set_code(account && !account->name.empty() ? ERROR_NO_ERROR : ERROR_TOKEN_ERROR);
    connection.Send(SFPID_LOGIN_AWS, answer);
    if (answer.code() != ERROR_NO_ERROR) return;

    // The push must precede LogOut, since SendCode finds the old connection through m_connections.
    // The old session's loggedOut hook also runs before the new session is entered.
    if (IsOnline(id)) {
        SendCode<oSFPID_RELOGIN_PUSH>(id, SFPID_RELOGIN_PUSH, ERROR_NO_ERROR);
        LogOut(id);
    }
    m_connections[id] = &connection;
    m_owners[&connection] = id;
    m_hooks.loggedIn(id);
}

void Sessions::LogOut(AccountId account) {
    // The account must be on-line, as extract would otherwise return an empty node. Both entries
    // are gone before the hook runs, so IsOnline is already false there; Teams::OnLoggedOut relies
    // on that.
    m_owners.erase(m_connections.extract(account).mapped());
    m_hooks.loggedOut(account);
}

}  // namespace server
