/*
 * Opens sessions by type, tracks the registered and the latest one of each type, and routes
 * incoming messages to the handler registered for their id.
 */
#include "Module/Connection/Connection.h"

#include "Module/Connection/Session.h"

namespace game {
namespace {

constexpr int kSendBufferSize = 10 * 1024;
/// Also the length of the longest frame that can be received.
constexpr int kReceiveBufferSize = 128 * 1024;

}  // namespace

bool Connection::Initialize(tcore::ICore*) {
    g_connection = this;
    return true;
}

bool Connection::Connect(const char* host, int port, eSessionType type) {
    auto* session = new Session(*this, type);
    // The new session replaces an earlier one of its type as the latest at once, even if
    // connecting then fails.
    m_latest[type] = session;
    return g_core->Connect(session, host, port, kSendBufferSize, kReceiveBufferSize);
}

ISession* Connection::QuerySession(eSessionType type) {
    const auto found = m_sessions.find(type);
    return found != m_sessions.end() ? found->second : nullptr;
}

void Connection::UnRegister(short id) {
    m_handles.erase(id);
}

void Connection::Register(short id, std::unique_ptr<IHandle> handle) {
    // The first handler of an id stays; a second one fails the check and is destroyed.
    const bool added = m_handles.try_emplace(id, std::move(handle)).second;
    TCHECK(added);
}

void Connection::OnMessage(ISession* session, short id, const void* body, int length) {
    const auto found = m_handles.find(id);
    // Messages with an id that has no handler are dropped silently.
    if (found != m_handles.end()) found->second->OnMessage(g_core, session, body, length);
}

void Connection::AddSession(ISession* session) {
    // Unlike in Register, the newcomer wins: it replaces the old entry even when the check fails.
    const bool first = m_sessions.insert_or_assign(session->GetTag(), session).second;
    TCHECK(first);
}

void Connection::RemoveSession(ISession* session) {
    // Erases the entry just when it is this very session, so an old session that closes late
    // cannot remove its successor.
    if (TCHECK(QuerySession(session->GetTag()) == session)) m_sessions.erase(session->GetTag());
}

bool Connection::IsLatest(const ISession* session) const {
    const auto latest = m_latest.find(session->GetTag());
    return latest != m_latest.end() && latest->second == session;
}

void Connection::Forget(const ISession* session) {
    if (IsLatest(session)) m_latest.erase(session->GetTag());
}

}  // namespace game
