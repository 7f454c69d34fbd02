/*
 * Keeps every account in memory and writes changes through to the database. Readers get copies
 * from `Current`, which first brings them up to date. Changes are made to such a copy and stored
 * by `Commit`. Neither of these two locks, so the public methods hold `m_mutex` around them.
 */
#include "server/accounts/Accounts.h"

#include <algorithm>

#include "server/Digest.h"
#include "server/accounts/Calendar.h"
#include "server/accounts/Database.h"
#include "server/accounts/Presets.h"

namespace server {
namespace {

constexpr AccountId kFirstBot = 90'001;
constexpr AccountId kFirstPlayer = 100'001;

}  // namespace

Accounts::Accounts(const Options& options, const std::string& pictureUrl)
    : m_rules(options), m_preset(options.preset), m_database(std::make_unique<Database>(options.data)) {
    for (Account& account : m_database->LoadAll()) m_accounts[account.id] = std::move(account);
    AddBots(pictureUrl);
}

Accounts::~Accounts() = default;

// Called by the constructor alone, so it needs no lock. Bots that were loaded are left as they
// are.
void Accounts::AddBots(const std::string& pictureUrl) {
    std::vector<Account> missing;
    for (int index = 0; index < kBotCount; ++index) {
        m_bots.push_back(kFirstBot + index);
        if (m_accounts.contains(m_bots.back())) continue;
        StartBot(m_rules, missing.emplace_back(Account{.id = m_bots.back()}), index);
    }
    Commit(std::move(missing));

    if (pictureUrl.empty()) return;
    for (int index = 0; index < kBotPortraits; ++index) {
        // Spreads the portraits evenly: with 100 bots and 20 portraits, every fifth bot would get
        // one.
        const AccountId bot = m_bots[index * kBotCount / kBotPortraits];
        // Set in memory after the commit, and again at each start, because the address is not
        // stored.
        m_accounts[bot].headUrl = pictureUrl + "head_" + std::to_string(index + 1) + ".png";
    }
}

std::optional<Account> Accounts::Find(AccountId id) const {
    const std::lock_guard lock(m_mutex);
    return Current(id);
}

std::optional<Account> Accounts::ByToken(AccountId id, std::string_view token) const {
    std::optional<Account> account = Find(id);
    // Only the digest is kept, so the token is hashed to compare. An account without a session
    // matches no token, as a digest is never empty.
    return account && account->sessionToken == Sha256(token) ? account : std::nullopt;
}

void Accounts::ForEach(const std::function<void(const Account&)>& visit) const {
    const std::lock_guard lock(m_mutex);
    for (const auto& [id, account] : m_accounts) {
        // `visit` runs under the lock, so a slow one holds up the other calls. Accounts without a
        // name are passed over.
        if (!account.name.empty()) visit(*Current(id));
    }
}

bool Accounts::Update(AccountId id, const std::function<void(Account&)>& change) {
    const std::lock_guard lock(m_mutex);
    std::optional<Account> account = Current(id);
    if (!account) return false;
    // Works on a copy: if `change` throws, nothing is saved and the account stays as it was.
    change(*account);
    Commit({*account});
    return true;
}

bool Accounts::Update(AccountId first, AccountId second, const std::function<void(Account&, Account&)>& change) {
    const std::lock_guard lock(m_mutex);
    std::optional<Account> one = Current(first);
    std::optional<Account> other = Current(second);
    // With the same id twice there would be two copies, and the second would overwrite the first.
    if (!one || !other || first == second) return false;
    change(*one, *other);
    Commit({*one, *other});
    return true;
}

AccountId Accounts::Identify(int platform, std::string_view code) {
    // The colon keeps platform 1 with code "23" apart from platform 12 with code "3".
    const std::string identity = Sha256(std::to_string(platform).append(":").append(code));
    const std::lock_guard lock(m_mutex);
    for (const auto& [id, account] : m_accounts) {
        if (account.identity == identity) return id;
    }
    // The map is sorted, so its last id is the highest. While that is a bot's id below 100,001 the
    // first player gets 100,001; after 100,007 comes 100,008.
    const AccountId id = std::max(kFirstPlayer, m_accounts.rbegin()->first + 1);
    Commit({{.id = id, .createdAt = Moment::Now().seconds, .identity = identity}});
    return id;
}

Accounts::Naming Accounts::CreatePlayer(AccountId id, const std::string& name) {
    const std::lock_guard lock(m_mutex);
    // Throws when the id is unknown.
    Account player = Current(id).value();
    if (!player.name.empty()) return Naming::AlreadyNamed;
    // Bots' names count too. The lock is held from here to the commit, so two players cannot take
    // the same name.
    if (std::ranges::any_of(m_accounts, [&name](const auto& entry) { return entry.second.name == name; })) {
        return Naming::NameTaken;
    }
    player.name = name;
    StartPlayer(m_rules, player);

    std::vector<Account> changed;
    if (m_preset == Preset::Veteran) {
        MakeVeteran(m_rules, player);
        for (int index = 0; index < kVeteranFriends; ++index) {
            // Friendship is entered on both sides, and the bots and the player are committed
            // together.
            changed.emplace_back(*Current(m_bots[index])).friends.insert(id);
            player.friends.insert(m_bots[index]);
        }
    }
    changed.push_back(std::move(player));
    Commit(std::move(changed));
    return Naming::Done;
}

std::optional<Account> Accounts::Current(AccountId id) const {
    const auto found = m_accounts.find(id);
    if (found == m_accounts.end()) return std::nullopt;
    Account account = found->second;
    // Changes only the copy, so it is repeated on each read until an update stores the result.
    m_rules.CatchUp(account);
    return account;
}

void Accounts::Commit(std::vector<Account> accounts) {
    // Saved first: if this throws, memory still holds the old accounts.
    m_database->Save(accounts);
    for (Account& account : accounts) m_accounts[account.id] = std::move(account);
}

}  // namespace server
