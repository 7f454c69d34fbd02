/*
 * Gathers the paths of all themes into one table and registers each with the web server. A request
 * goes from its handler through `faults` to `Reply`, which picks a `Run` overload by the kind of
 * answer the path holds. An open answer gets just the call, a query also the caller's account, and
 * a change an account that it may alter inside an update.
 */
#include "server/api/WebApi.h"

#include <algorithm>
#include <iterator>

#include "server/accounts/AccountText.h"
#include "server/api/Call.h"
#include "server/web/WebFaults.h"
#include "server/web/WebServer.h"

namespace server {
namespace api {
namespace {

constexpr std::string_view kPrefix = "/tank/";
/// The one path that is opened in a browser.
constexpr std::string_view kShareLink = "sign/add_share_times";

/// The caller, whose first request of a day counts as that day's login.
Account Player(const Call& call) {
    Account player = call.Caller();
    Require(!player.name.empty(), Refusal::Token);
    if (player.today.deeds.contains(Deed::LogIn)) return player;
    // `player` is a copy taken before the update, so the deed is looked up again in the account
    // itself. The copy is then renewed, and the caller sees the login already counted.
    call.accounts.Update(player.id, [&player](Account& account) {
        if (!account.today.deeds.contains(Deed::LogIn)) account.Did(Deed::LogIn);
        player = account;
    });
    return player;
}

Json::Value Run(Path::Open answer, const Call& call) {
    return answer(call);
}

Json::Value Run(Path::Query answer, const Call& call) {
    return answer(call, Player(call));
}

/// Counted in the account when it changed it, so that a test can tell how often it was granted.
Json::Value Run(Path::Change answer, const Call& call, const char* name) {
    Json::Value value;
    // `Player` has finished before this update begins, which matters because it may make an update
    // of its own.
    call.accounts.Update(Player(call).id, [&](Account& account) {
        const std::string before = EncodeAccount(account);
        value = answer(call, account);
        // An answer that leaves the account as it was is not counted, nor is one that throws,
        // since it never gets here.
        if (EncodeAccount(account) != before) ++account.changes[name];
    });
    return value;
}

// Lets the visitor in `Reply` call every kind of answer with the same arguments. For a
// `Path::Change` the overload above wins, as it is no template.
Json::Value Run(auto answer, const Call& call, const char*) {
    return Run(answer, call);
}

Paths AllPaths() {
    Paths all;
    for (const auto theme : {AccountPaths, ActivityPaths, ChipPaths, DailyPaths, GaragePaths, MailPaths, ModePaths,
                             PlayerPaths, SharePaths, ShopPaths, TopUpPaths}) {
        std::ranges::move(theme(), std::back_inserter(all));
    }
    return all;
}

Json::Value Reply(const Path& path, const Call& call) {
    try {
        return Success(std::visit([&](auto answer) { return Run(answer, call, path.name); }, path.answer));
    } catch (Refusal refusal) {
        // A refusal is a normal reply with its code and an empty value. Any other exception leaves
        // `Reply` and is met by `faults`.
        return Object({{"code", static_cast<int>(refusal)}, {"value", ""}});
    }
}

}  // namespace
}  // namespace api

std::string PictureUrl(const WebServer& web) {
    // The update server takes any word in place of the version.
    return web.Origin() + "/pictures/res/web/";
}

void AddWebApi(WebServer& web, Accounts& accounts, WebFaults& faults) {
    using namespace api;
    for (const Path& path : AllPaths()) {
        // The path is copied into the handler, because the table it comes from is gone after the
        // loop.
        const auto handler = [&accounts, &faults, path, pictureUrl = PictureUrl(web)](const WebRequest& request) {
            return faults.Answer(path.name, [&] {
                return WebResponse::FromJson(Reply(path, {accounts, accounts.GetRules(), pictureUrl, request.params}));
            });
        };
        const std::string pattern = std::string(kPrefix) + path.name;
        path.name == kShareLink ? web.Get(pattern, handler) : web.Post(pattern, handler);
    }
}

// Reads the same table that `AddWebApi` serves, so a new path with a `Change` answer shows up here
// by itself.
std::set<std::string> ChangingPaths() {
    std::set<std::string> changing;
    for (const api::Path& path : api::AllPaths()) {
        if (std::holds_alternative<api::Path::Change>(path.answer)) changing.insert(path.name);
    }
    return changing;
}

}  // namespace server
