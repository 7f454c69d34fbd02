/*
 * Answers the paths that log an account in and name its player. LogIn turns a code into an account
 * and a login token, QuickLogIn trades that token for a session token, and CreatePlayer uses the
 * session to set the name. The account keeps only the SHA-256 digests of both tokens, so the plain
 * text exists just in the reply. A new token overwrites the digest of the one before, which then
 * no longer matches.
 */
#include <algorithm>
#include <cctype>
#include <locale>

#include "server/Digest.h"
#include "server/api/Call.h"

namespace server::api {
namespace {

constexpr size_t kLongestName = 14;
constexpr std::string_view kReservedWords[] = {"admin", "system"};

/// Nothing when the text is not UTF-8.
std::optional<std::u32string> Characters(const std::string& text) {
    using Converter = std::codecvt<char32_t, char8_t, std::mbstate_t>;
    // The facet converts from char8_t, so the bytes are copied into that type first.
    const std::u8string bytes(text.begin(), text.end());
    // A character takes at least one byte in UTF-8, so as many places as there are bytes are
    // enough. The unused ones are cut off at the end.
    std::u32string characters(bytes.size(), 0);
    std::mbstate_t state{};
    const char8_t* read = nullptr;
    char32_t* written = nullptr;
    const auto result = std::use_facet<Converter>(std::locale::classic())
                            .in(state, bytes.data(), bytes.data() + bytes.size(), read, characters.data(),
                                characters.data() + characters.size(), written);
    if (result != Converter::ok) return std::nullopt;
    return characters.substr(0, written - characters.data());
}

// Takes a copy because it lowers the case for the search of reserved words; CreatePlayer stores
// the name as it was typed. The length counts characters, not bytes: 14 Cyrillic letters pass
// although they take 28 bytes.
void CheckName(std::string name) {
    const auto characters = Characters(name);
    // Must come first, since the checks below read the converted text and the first and last
    // character.
    Require(characters && !name.empty(), Refusal::NameForbidden);
    Require(characters->size() <= kLongestName, Refusal::NameTooLong);
    Require(name.front() != ' ' && name.back() != ' ', Refusal::NameForbidden);
    Require(std::ranges::none_of(name, [](unsigned char c) { return std::iscntrl(c); }), Refusal::NameForbidden);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Finds the words anywhere in the name, so "MyAdmin1" is refused too.
    for (const std::string_view word : kReservedWords) Require(name.find(word) == name.npos, Refusal::NameForbidden);
}

Json::Value DescribeLogin(const Account& account) {
    return Object({{"account", Decimal(account.id)},
                   {"name", account.name},
                   {"gold", Decimal(account.gold)},
                   {"diamond", Decimal(account.diamonds)},
                   {"level", Decimal(account.level)},
                   {"exp", Decimal(account.exp)},
                   {"createtime", Decimal(account.createdAt)},
                   {"endtime", Decimal(0)},
                   {"headimgurl", account.headUrl},
                   {"head_board", Decimal(account.headBoard)},
                   {"last_tank_id", Decimal(account.lastTank)}});
}

/// No provider is asked: whoever has the code has the account.
Json::Value LogIn(const Call& call) {
    Require(!call.Text("code").empty(), Refusal::BadRequest);
    const AccountId id = call.accounts.Identify(call.Int("platform"), call.Text("code"));
    const std::string token = RandomToken();
    call.accounts.Update(id, [&token](Account& account) { account.loginToken = Sha256(token); });
    return Object({{"account", Decimal(id)}, {"login_token", token}});
}

/// Begins a session, and so ends the one before.
Json::Value QuickLogIn(const Call& call) {
    const std::string token = RandomToken();
    Json::Value value;
    // The token is checked inside the update, so a mismatch throws before the session is replaced.
    // An unknown account gets the same refusal as a wrong token.
    const bool found = call.accounts.Update(call.Id("account").value_or(0), [&](Account& account) {
        Require(account.loginToken == Sha256(call.Text("login_token")), Refusal::Token);
        account.sessionToken = Sha256(token);
        value = DescribeLogin(account);
        // 1 while the account has no name yet, otherwise 0.
        value["res"] = Decimal(account.name.empty());
    });
    Require(found, Refusal::Token);
    value["token"] = token;
    return value;
}

Json::Value CreatePlayer(const Call& call) {
    const AccountId id = call.Caller().id;
    CheckName(call.Text("name"));
    const Accounts::Naming naming = call.accounts.CreatePlayer(id, call.Text("name"));
    Require(naming != Accounts::Naming::AlreadyNamed, Refusal::AccountExists);
    Require(naming != Accounts::Naming::NameTaken, Refusal::NameExists);
    // Caller gives a copy, so the account is read again to include the new name.
    return DescribeLogin(call.Caller());
}

}  // namespace

Paths AccountPaths() {
    return {{"account/login", LogIn}, {"account/quicklogin", QuickLogIn}, {"account/createplayer", CreatePlayer}};
}

}  // namespace server::api
