/*
 * Sends the lobby's web requests and sorts their replies, working from the fixed description of
 * each request. The request's id ties a reply to the handlers given to Register.
 */
#include "Module/UI/Main/LobbyRequests.h"

#include "Module/UI/Main/LobbyScene.h"

namespace game {

void LobbyResponder::Send(const LobbyRequest& request, std::initializer_list<Param> params, int subject) {
    WebRequest post(request.id, request.path, this, subject, request.spends);
    (void)post.Account();
    for (const auto& [key, value] : params) (void)post.Param(key, value);
    if (request.waitingText) {
        post.Token().Send(request.waitingText);
    } else {
        post.Token().SendWithoutOverlay();
    }
}

void LobbyResponder::Register(const LobbyRequest& request, ValueHandler onValue, std::function<void(int)> repeat) {
    // The description is copied, but its refusals are only a view, so the table behind them has to
    // outlive the handler.
    const auto onReply = [request, onValue = std::move(onValue)](const Reply& reply) {
        // This comes before the check for success, so outside the lobby a refusal is dropped as
        // well.
        if (!request.inAnyScene && !InLobby()) return;
        if (!reply.Succeeded()) return ShowRefusal("Note", request.refusals, reply);
        onValue(reply.Value());
    };
    RegisterReply(request.id, onReply, [repeat = std::move(repeat)](long long subject) {
        if (repeat) repeat(static_cast<int>(subject));
    });
}

void LobbyResponder::Register(const LobbyRequest& request, ValueHandler onValue) {
    Register(request, std::move(onValue), [this, request](int) { Send(request); });
}

}  // namespace game
