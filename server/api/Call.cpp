/*
 * Reads and checks the posted form for the handlers. Text refuses a missing key, Id parses what
 * Text finds, and Int, Count and RecordOf each narrow the result further, so handlers can use the
 * values without checks of their own.
 */
#include "server/api/Call.h"

#include <charconv>
#include <utility>

namespace server::api {

void Require(bool condition, Refusal otherwise) {
    // Throws the bare enum value, so a handler for std::exception does not catch it.
    if (!condition) throw otherwise;
}

const std::string& Call::Text(const std::string& key) const {
    Require(form.contains(key), Refusal::BadRequest);
    return form.at(key);
}

std::optional<AccountId> Call::Id(const std::string& key) const {
    const std::string& text = Text(key);
    const char* const end = text.data() + text.size();
    AccountId number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "12a" stops early, and an empty or overflowing text sets
    // the error.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

int Call::Int(const std::string& key) const {
    const std::optional<AccountId> number = Id(key);
    Require(number && std::in_range<int>(*number), Refusal::BadRequest);
    return static_cast<int>(*number);
}

int Call::Count(const std::string& key, int most) const {
    const int count = Int(key);
    Require(count >= 1 && count <= most, Refusal::BadRequest);
    return count;
}

const Record& Call::RecordOf(const Table& table, const std::string& key) const {
    Require(table.Find(Int(key)), Refusal::BadRequest);
    return table.At(Int(key));
}

Account Call::Caller() const {
    // Checked here because Text would answer BadRequest instead of Token.
    Require(form.contains("account") && form.contains("token"), Refusal::Token);
    std::optional<Account> account = accounts.ByToken(Id("account").value_or(0), Text("token"));
    Require(account.has_value(), Refusal::Token);
    return std::move(*account);
}

Json::Value Call::Grant(Account& account, const Rewards& rewards) const {
    return DescribeRewards(rules.Grant(account, rewards));
}

}  // namespace server::api
