#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "server/accounts/Accounts.h"
#include "server/accounts/Descriptions.h"

/// The web API: what the game posts to "/tank/...". Each path is a function that answers the reply's "value".
namespace server::api {

/// The "code" of a reply that is not a success.
enum class Refusal {
    /// A key is missing, is no number, or names nothing.
    BadRequest = 1,
    Token = 3,
    AccountExists = 4,
    NameExists = 5,
    NoSuchPlayer = 7,
    Gold = 8,
    TankOwned = 9,
    SlotLocked = 10,
    ChipMisfit = 11,
    Chips = 12,
    SlotOpen = 13,
    SlotOutOfOrder = 14,
    HighestChip = 15,
    SuperChipTwice = 16,
    SkinOwned = 17,
    Diamonds = 19,
    DoneToday = 20,
    MonthSigned = 21,
    TaskNotDue = 24,
    Liveness = 25,
    StepCollected = 26,
    RookieGiftsOver = 30,
    NoSuchGiftCode = 32,
    GiftCodeUsed = 33,
    NameForbidden = 34,
    TankNotOwned = 35,
    ActivityClosed = 40,
    HeadBoardOwned = 41,
    HeadBoardNotOwned = 42,
    NoSuchOrder = 43,
    NameTooLong = 44,
    NoSharePoints = 45,
};

/// Ends the request with that code unless `condition` holds. Whatever it has changed so far is dropped.
void Require(bool condition, Refusal otherwise);

/// One request. What reads a key refuses the request when the key is not what it should be.
struct Call {
    Accounts& accounts;
    const Rules& rules;
    const std::string& pictureUrl;
    const std::map<std::string, std::string>& form;

    const std::string& Text(const std::string& key) const;
    /// Nothing when it is no number.
    std::optional<AccountId> Id(const std::string& key) const;
    int Int(const std::string& key) const;
    /// From 1 to `most`.
    int Count(const std::string& key, int most) const;
    /// The record of `table` whose id the key holds.
    const Record& RecordOf(const Table& table, const std::string& key) const;

    /// The account whose id and token were posted, named or not.
    Account Caller() const;
    std::string Picture(const std::string& name) const { return pictureUrl + name + ".png"; }
    /// Grants the rewards, and answers the list from which the game applies them.
    Json::Value Grant(Account& account, const Rewards& rewards) const;
};

struct Path {
    /// Checks by itself who is calling.
    using Open = Json::Value (*)(const Call& call);
    /// For a player who is logged in. It may look at other accounts.
    using Query = Json::Value (*)(const Call& call, const Account& account);
    /// Likewise, and is one transaction: it leaves `call.accounts` alone.
    using Change = Json::Value (*)(const Call& call, Account& account);

    /// Below "/tank/".
    const char* name;
    std::variant<Open, Query, Change> answer;
};

using Paths = std::vector<Path>;

Paths AccountPaths();
Paths ActivityPaths();
Paths ChipPaths();
Paths DailyPaths();
Paths GaragePaths();
Paths MailPaths();
Paths ModePaths();
Paths PlayerPaths();
Paths SharePaths();
Paths ShopPaths();
Paths TopUpPaths();

}  // namespace server::api
