#include "Module/Common/WebRequest.h"

#include <string_view>
#include <utility>

#include "Boot/CheckUpdate.h"
#include "Module/Interface/IGameData.h"

namespace game {
namespace {

/// The repeats of a failed request that still show its waiting overlay; the first try shows it too.
constexpr int kRepeatsBehindTheOverlay = 2;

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

void WebResponder::OnResponse(int id, const void* data, int length, const tcore::IContext& ticket) {
    HideWaitingOverlay();
    m_failures.erase(id);
    const std::optional<long long> context = Claim(ticket);
    const auto route = m_routes.find(id);
    if (!context || route == m_routes.end() || !route->second.onReply) return;

    std::string_view body(static_cast<const char*>(data), static_cast<std::size_t>(length));
    if (body.ends_with('\0')) body.remove_suffix(1);
    route->second.onReply(Reply(body, *context));
}

void WebResponder::OnError(int id, int, const tcore::IContext& ticket) {
    HideWaitingOverlay();
    ++m_failures[id];
    const std::optional<long long> context = Claim(ticket);
    const auto route = m_routes.find(id);
    if (context && route != m_routes.end() && route->second.onError) route->second.onError(*context);
}

void WebResponder::ForgetEarlierAccounts() {
    ++s_switches;
}

long long WebResponder::Expect(long long context) {
    m_pending.emplace(m_nextTicket, Pending{.context = context, .login = std::nullopt});
    return m_nextTicket++;
}

bool WebResponder::MayWaitFor(int id) const {
    const auto failures = m_failures.find(id);
    return failures == m_failures.end() || failures->second <= kRepeatsBehindTheOverlay;
}

void WebResponder::NameAccount(long long ticket) {
    if (const auto pending = m_pending.find(ticket); pending != m_pending.end()) pending->second.login = LoginNow();
}

WebResponder::Login WebResponder::LoginNow() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    return {.account = account.account, .token = account.token.c_str(), .switches = s_switches};
}

std::optional<long long> WebResponder::Claim(const tcore::IContext& ticket) {
    const auto found = m_pending.find(ticket.Value());
    if (found == m_pending.end()) return std::nullopt;
    const Pending pending = found->second;
    m_pending.erase(found);
    if (pending.login && *pending.login != LoginNow()) return std::nullopt;
    return pending.context;
}

WebRequest::WebRequest(int id, const char* path, WebResponder* responder, long long context)
    : m_id(id),
      m_responder(responder),
      m_ticket(responder->Expect(context)),
      m_request(g_core->GetHttpRequest(tcore::eHttpData_WebApi, id, http::GetUrl(path).c_str(), responder, m_ticket)) {}

WebRequest& WebRequest::Account() {
    m_responder->NameAccount(m_ticket);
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
    const bool mayWait = m_responder->MayWaitFor(m_id);
    SendWithoutOverlay();
    if (tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer(); layer && mayWait) layer->Loading(waitingText);
}

void WebRequest::SendWithoutOverlay() {
    m_request->DoRequest();
}

}  // namespace game
