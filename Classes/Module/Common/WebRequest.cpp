/*
 * Sends web requests and brings each answer back to the handler registered for its id. A
 * `WebRequest` gets a ticket from its responder's `Expect`, which travels as the request's
 * context, and the responder keeps the real context under that ticket in `m_pending`. `OnResponse`
 * and `OnError` trade the ticket in through `Claim`, which ends the overlay, frees the spend and
 * drops answers meant for another login. The order is construct, add parameters, send; a request
 * destroyed unsent gives its ticket back.
 */
#include "Module/Common/WebRequest.h"

#include <string_view>
#include <utility>

#include "Boot/CheckUpdate.h"
#include "Module/Interface/IGameData.h"

namespace game {
namespace {

/// The repeats of a failed request that still show its waiting overlay; the first try shows it too.
constexpr int kRepeatsBehindTheOverlay = 2;

}  // namespace

void WebResponder::RegisterReply(int id, ReplyHandler onReply, std::function<void(long long)> onError) {
    // `emplace` leaves an existing route as it is, so the first handler for an id stays in force.
    const bool added = m_routes.emplace(id, Route{std::move(onReply), std::move(onError)}).second;
    TCHECK(added, "request %d has a handler already", id);
}

void WebResponder::RegisterReply(int id, ReplyHandler onReply, std::function<void()> onError) {
    RegisterReply(id, std::move(onReply), [onError = std::move(onError)](long long) { onError(); });
}

void WebResponder::OnResponse(int id, const void* data, int length, const tcore::IContext& ticket) {
    m_failures.erase(id);
    // Claimed before the route is looked up, so that the overlay and the spend are released even
    // when no handler is registered.
    const std::optional<long long> context = Claim(ticket);
    const auto route = m_routes.find(id);
    if (!context || route == m_routes.end() || !route->second.onReply) return;

    std::string_view body(static_cast<const char*>(data), static_cast<std::size_t>(length));
    // A terminating zero counted in the length is not part of the JSON: four bytes that end in one
    // give a body of three.
    if (body.ends_with('\0')) body.remove_suffix(1);
    route->second.onReply(Reply(body, *context));
}

void WebResponder::OnError(int id, int, const tcore::IContext& ticket) {
    ++m_failures[id];
    const std::optional<long long> context = Claim(ticket);
    const auto route = m_routes.find(id);
    if (!context || route == m_routes.end() || !route->second.onError) return;
    // While the handler runs, a request of this id counts as a repeat. The earlier value is put
    // back afterwards, so an error handled within another does not end the outer one's mark.
    const std::optional<int> outer = std::exchange(m_repeating, id);
    route->second.onError(*context);
    m_repeating = outer;
}

void WebResponder::ForgetEarlierAccounts() {
    // The count is shared by all responders and is part of `Login`, so requests that named an
    // account before this fail the comparison in `Claim`, even if the same account logs in again.
    ++s_switches;
}

std::optional<long long> WebResponder::Expect(int id, long long context, bool spends) {
    const Spend spend{id, s_switches};
    // With no switches yet, a spending request of id 12 enters {12, 0}; a second one finds it
    // there and gets no ticket. After a switch the key is {12, 1}, and it may go.
    if (spends && !m_spendsOut.insert(spend).second) return std::nullopt;
    m_pending.emplace(m_nextTicket, Pending{.context = context,
                                            .login = std::nullopt,
                                            .layer = nullptr,
                                            .wait = 0,
                                            .spends = spends ? std::optional(spend) : std::nullopt});
    // Tickets start at 0 and are not reused within a responder, so 0 is a valid ticket and absence
    // has to be told by the empty optional.
    return m_nextTicket++;
}

// There is no overlay to end here, since `Wait` is called only once a request has been sent.
void WebResponder::Unexpect(long long ticket) {
    const auto found = m_pending.find(ticket);
    if (found == m_pending.end()) return;
    if (found->second.spends) m_spendsOut.erase(*found->second.spends);
    m_pending.erase(found);
}

bool WebResponder::MayWaitFor(int id, bool repeats) const {
    if (!repeats && m_repeating != id) return true;
    const auto failures = m_failures.find(id);
    // After one or two failures in a row the repeat still shows the overlay; after the third it
    // goes without.
    return failures == m_failures.end() || failures->second <= kRepeatsBehindTheOverlay;
}

void WebResponder::NameAccount(long long ticket) {
    if (const auto pending = m_pending.find(ticket); pending != m_pending.end()) pending->second.login = LoginNow();
}

void WebResponder::Wait(long long ticket, const std::string& text) {
    const auto pending = m_pending.find(ticket);
    tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
    if (pending == m_pending.end() || !layer) return;
    // The layer is held until the answer, so that `Claim` ends the wait on the layer that began
    // it, even if another is current by then.
    pending->second.layer = layer;
    pending->second.wait = layer->BeginOwnWait(text);
}

WebResponder::Login WebResponder::LoginNow() {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    return {.account = account.account, .token = account.token.c_str(), .switches = s_switches};
}

std::optional<long long> WebResponder::Claim(const tcore::IContext& ticket) {
    const auto found = m_pending.find(ticket.Value());
    if (found == m_pending.end()) return std::nullopt;
    // Copied because the erase destroys the entry, while its layer, wait and spend are needed
    // below.
    const Pending pending = found->second;
    m_pending.erase(found);
    if (pending.layer) pending.layer->EndOwnWait(pending.wait);
    if (pending.spends) m_spendsOut.erase(*pending.spends);
    // This comes after the releases above: an unwanted answer must still end its overlay and let
    // the spend go again. Requests that never called `Account` have no login and pass.
    if (pending.login && *pending.login != LoginNow()) return std::nullopt;
    return pending.context;
}

WebRequest::WebRequest(int id, const char* path, WebResponder* responder, long long context, Spends spends)
    : m_id(id), m_responder(responder), m_ticket(responder->Expect(id, context, spends == Spends::Yes)) {
    // Without a ticket `m_request` stays null, so later `Param` calls do nothing and `Send`
    // returns false.
    if (!m_ticket) return;
    m_request = g_core->GetHttpRequest(tcore::eHttpData_WebApi, id, http::GetUrl(path).c_str(), responder, *m_ticket);
    if (!TCHECK(m_request, "no request for %d", id)) responder->Unexpect(*std::exchange(m_ticket, std::nullopt));
}

WebRequest::~WebRequest() {
    // Null once sent, so a request on its way outlives this object and is not cancelled.
    if (!m_request) return;
    m_responder->Unexpect(*m_ticket);
    m_request->Cancel();
}

WebRequest& WebRequest::Account() {
    if (m_ticket) m_responder->NameAccount(*m_ticket);
    return Param("account", g_gamedata->GetAccountInfo().account);
}

WebRequest& WebRequest::Token() {
    return Param("token", g_gamedata->GetAccountInfo().token.c_str());
}

WebRequest& WebRequest::Param(const char* key, const std::string& value) {
    if (m_request) m_request->PostParam(key, value.c_str());
    return *this;
}

WebRequest& WebRequest::Param(const char* key, long long value) {
    return Param(key, std::to_string(value));
}

WebRequest& WebRequest::Repeating() {
    m_repeats = true;
    return *this;
}

bool WebRequest::Send(const std::string& waitingText) {
    // Asked before sending, since an answer that arrived during `DoRequest` would already change
    // the failure count. `Wait` would then find no ticket and show nothing.
    const bool mayWait = m_responder->MayWaitFor(m_id, m_repeats);
    if (!SendWithoutOverlay()) return false;
    if (mayWait) m_responder->Wait(*m_ticket, waitingText);
    return true;
}

bool WebRequest::SendWithoutOverlay() {
    if (!m_request) return false;
    // Cleared as it is sent, which keeps the destructor from cancelling it and makes a second send
    // return false.
    std::exchange(m_request, nullptr)->DoRequest();
    return true;
}

}  // namespace game
