#include "server/api/WebApi.h"

#include "server/api/Call.h"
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

Json::Value Run(Path::Change answer, const Call& call) {
    Json::Value value;
    call.accounts.Update(Player(call).id, [&](Account& account) { value = answer(call, account); });
    return value;
}

Json::Value Reply(const Path& path, const Call& call) {
    try {
        return Success(std::visit([&call](auto answer) { return Run(answer, call); }, path.answer));
    } catch (Refusal refusal) {
        return Object({{"code", static_cast<int>(refusal)}, {"value", ""}});
    }
}

}  // namespace
}  // namespace api

std::string PictureUrl(const WebServer& web) {
    // The update server takes any word in place of the version.
    return web.Origin() + "/pictures/res/web/";
}

void AddWebApi(WebServer& web, Accounts& accounts) {
    using namespace api;
    for (const auto theme : {AccountPaths, ActivityPaths, ChipPaths, DailyPaths, GaragePaths, MailPaths, ModePaths,
                             PlayerPaths, SharePaths, ShopPaths, TopUpPaths}) {
        for (const Path& path : theme()) {
            const auto handler = [&accounts, path, pictureUrl = PictureUrl(web)](const WebRequest& request) {
                return WebResponse::FromJson(Reply(path, {accounts, accounts.GetRules(), pictureUrl, request.params}));
            };
            const std::string pattern = std::string(kPrefix) + path.name;
            path.name == kShareLink ? web.Get(pattern, handler) : web.Post(pattern, handler);
        }
    }
}

}  // namespace server
