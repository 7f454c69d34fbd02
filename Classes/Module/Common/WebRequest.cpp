#include "Module/Common/WebRequest.h"

#include <string_view>
#include <utility>

#include "Boot/CheckUpdate.h"
#include "Module/Interface/IGameData.h"

namespace game {
namespace {

void HideWaitingOverlay() {
    if (tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer()) layer->Loaded();
}

}  // namespace

void WebResponder::RegisterReply(int id, ReplyHandler onReply, std::function<void(long long)> onError) {
    const bool added = m_routes.emplace(id, Route{std::move(onReply), std::move(onError)}).second;
    TCHECK(added, "request %d has a handler already", id);
}

void WebResponder::RegisterReply(int id, ReplyHandler onReply, std::function<void()> onError) {
    RegisterReply(id, std::move(onReply), [onError = std::move(onError)](long long) { onError(); });
}

void WebResponder::OnResponse(int id, const void* data, int length, const tcore::IContext& context) {
    HideWaitingOverlay();
    const auto route = m_routes.find(id);
    if (route == m_routes.end() || !route->second.onReply) return;

    std::string_view body(static_cast<const char*>(data), static_cast<std::size_t>(length));
    if (body.ends_with('\0')) body.remove_suffix(1);
    route->second.onReply(Reply(body, context.Value()));
}

void WebResponder::OnError(int id, int, const tcore::IContext& context) {
    HideWaitingOverlay();
    const auto route = m_routes.find(id);
    if (route != m_routes.end() && route->second.onError) route->second.onError(context.Value());
}

WebRequest::WebRequest(int id, const char* path, WebResponder* responder, long long context)
    : m_request(g_core->GetHttpRequest(tcore::eHttpData_WebApi, id, http::GetUrl(path).c_str(), responder, context)) {}

WebRequest& WebRequest::Account() {
    return Param("account", g_gamedata->GetAccountInfo().account);
}

WebRequest& WebRequest::Token() {
    return Param("token", g_gamedata->GetAccountInfo().token.c_str());
}

WebRequest& WebRequest::Param(const char* key, const std::string& value) {
    m_request->PostParam(key, value.c_str());
    return *this;
}

WebRequest& WebRequest::Param(const char* key, long long value) {
    return Param(key, std::to_string(value));
}

void WebRequest::Send(const std::string& waitingText) {
    SendWithoutOverlay();
    if (tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer()) layer->Loading(waitingText);
}

void WebRequest::SendWithoutOverlay() {
    m_request->DoRequest();
}

}  // namespace game
