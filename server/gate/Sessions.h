#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

#include "server/accounts/Account.h"
#include "server/net/Listener.h"

namespace server {

class Accounts;

/// The games that are logged in on one port, at most one for each account. It checks their tokens, tells them the time,
/// and passes on what else they send. Whatever comes before a login is dropped.
class Sessions final : private Listener::Owner {
public:
    struct Hooks {
        std::function<void(AccountId)> loggedIn = [](AccountId) {};
        std::function<void(AccountId)> loggedOut = [](AccountId) {};
        /// For the ids that have no route.
        std::function<void(AccountId, int, std::string_view)> unrouted = [](AccountId, int, std::string_view) {};
    };

    Sessions(const Accounts& accounts, int wishedPort) : m_accounts(accounts), m_listener(*this, wishedPort) {}

    Listener& GetListener() { return m_listener; }
    void SetHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    /// A message of that id that does not parse closes its connection.
    template <typename Service, typename Message>
    void Route(int id, Service* service, void (Service::*handle)(AccountId, const Message&)) {
        m_routes[id] = [service, handle](AccountId sender, std::string_view body) {
            (service->*handle)(sender, Parse<Message>(body));
        };
    }

    bool IsOnline(AccountId account) const { return m_connections.contains(account); }
    std::vector<AccountId> Online() const;
    /// Of an account that is on-line. It lives until that logs out.
    MessageSink& SinkOf(AccountId account) const { return *m_connections.at(account); }

    /// These do nothing for an account that is not on-line.
    void Send(AccountId account, int id, const google::protobuf::MessageLite& message) const;
    void Disconnect(AccountId account);

    /// Sends an answer that is only a result code.
    template <typename Answer, typename Code>
    void SendCode(AccountId account, int id, Code code) const {
        Answer answer;
        answer.set_code(code);
        Send(account, id, answer);
    }

private:
    template <typename Message>
    static Message Parse(std::string_view body) {
        Message message;
        if (message.ParseFromArray(body.data(), static_cast<int>(body.size()))) return message;
        throw std::runtime_error("a malformed " + message.GetTypeName());
    }

    void OnFrame(Connection& connection, int id, std::string_view body) override;
    void OnClosed(Connection& connection) override;
    void LogIn(Connection& connection, std::string_view request);
    void LogOut(AccountId account);

    const Accounts& m_accounts;
    Listener m_listener;
    Hooks m_hooks;
    std::map<int, std::function<void(AccountId, std::string_view)>> m_routes;
    std::map<AccountId, Connection*> m_connections;
    std::map<const Connection*, AccountId> m_owners;
};

}  // namespace server
