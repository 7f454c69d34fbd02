#pragma once

#include <functional>
#include <map>
#include <string>

#include "API/ICore.h"
#include "Module/Common/Reply.h"

namespace game {

/// The base of a module or panel that sends web requests; it must outlive them. Every reply and every transport error
/// first hides the waiting overlay once, and then goes to what was registered for the request's id:
///
///     RegisterReply(kBuySkin, HANDLER(UITanks::OnSkinBought), [this](int skinId) { RequestBuySkin(skinId); });
class WebResponder : public tcore::IHttpResponse {
public:
    using ReplyHandler = std::function<void(const Reply&)>;

    /// `onReply` gets every reply, malformed ones and refusals too. `onError` is called when none came, usually to send
    /// the request again, and may take the request's context.
    void RegisterReply(int id, ReplyHandler onReply, std::function<void(long long context)> onError = {});
    void RegisterReply(int id, ReplyHandler onReply, std::function<void()> onError);

    void OnResponse(int id, const void* data, int length, const tcore::IContext& context) final;
    void OnError(int id, int code, const tcore::IContext& context) final;

private:
    struct Route {
        ReplyHandler onReply;
        std::function<void(long long)> onError;
    };

    std::map<int, Route> m_routes;
};

/// A form post to the web API. The parameters go out in the order given:
///
///     WebRequest(kBuyTank, "/tank/picktank/buyTank", this, tankId)
///         .Account().Token().Param("tankId", tankId)
///         .Send("Requesting for buying a tank");
class [[nodiscard]] WebRequest {
public:
    /// `context` comes back with the reply or the error.
    WebRequest(int id, const char* path, WebResponder* responder, long long context = 0);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// "account" and "token" of the logged-in player.
    [[nodiscard]] WebRequest& Account();
    [[nodiscard]] WebRequest& Token();
    [[nodiscard]] WebRequest& Param(const char* key, const std::string& value);
    [[nodiscard]] WebRequest& Param(const char* key, long long value);

    /// Sends it and shows the waiting overlay, whose text may be empty.
    void Send(const std::string& waitingText);
    void SendWithoutOverlay();

private:
    tcore::IHttpRequest* m_request;
};

}  // namespace game
