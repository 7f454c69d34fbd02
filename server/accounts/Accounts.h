#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "server/Options.h"
#include "server/accounts/Account.h"
#include "server/accounts/Rules.h"

namespace server {

class Database;

/// All accounts. Safe on any thread; a callback runs under the one lock and must not call back in. Whoever is handed an
/// account sees it with today's day and season begun.
class Accounts {
public:
    /// `pictureUrl` is where the server's pictures are served. Throws `std::runtime_error` when the tables or the
    /// database cannot be read.
    explicit Accounts(const Options& options, const std::string& pictureUrl = {});
    ~Accounts();

    const Rules& GetRules() const { return m_rules; }

    std::optional<Account> Find(AccountId id) const;
    /// The account, if `token` is that of its current session.
    std::optional<Account> ByToken(AccountId id, std::string_view token) const;
    /// Visits everyone who has a name, bots included.
    void ForEach(const std::function<void(const Account&)>& visit) const;
    /// Enough to fill any battle. They own every tank and skin, and `lastTank` is their favourite.
    const std::vector<AccountId>& Bots() const { return m_bots; }

    /// One transaction: when `change` throws, nothing has happened. False when there is no such account.
    bool Update(AccountId id, const std::function<void(Account&)>& change);
    /// The same for two different accounts.
    bool Update(AccountId first, AccountId second, const std::function<void(Account&, Account&)>& change);

    /// The account of whoever has this code on that platform; a nameless one the first time.
    AccountId Identify(int platform, std::string_view code);

    enum class Naming { Done, AlreadyNamed, NameTaken };
    /// Names an account and gives it what the preset starts with.
    Naming CreatePlayer(AccountId id, const std::string& name);

private:
    std::optional<Account> Current(AccountId id) const;
    void Commit(std::vector<Account> accounts);
    void AddBots(const std::string& pictureUrl);

    const Rules m_rules;
    const Preset m_preset;
    const std::unique_ptr<Database> m_database;
    mutable std::mutex m_mutex;
    std::map<AccountId, Account> m_accounts;
    std::vector<AccountId> m_bots;
};

}  // namespace server
