#pragma once

#include <map>
#include <memory>

#include "Module/Interface/IConnection.h"

namespace game {

class Connection final : public IConnection {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    bool Connect(const char* host, int port, eSessionType type) override;
    ISession* QuerySession(eSessionType type) override;
    void UnRegister(short id) override;
    void Register(short id, std::unique_ptr<IHandle> handle) override;
    using IConnection::Register;

    // What the sessions report.

    /// A message without a handle is dropped.
    void OnMessage(ISession* session, short id, const void* body, int length);
    /// The session takes the place of an older one of its type, which stays connected but is no longer found.
    void AddSession(ISession* session);
    void RemoveSession(ISession* session);
    /// Whether no session of its type was asked for after it. One that was has been given up, and ends unheard of.
    bool IsLatest(const ISession* session) const;
    /// The session has ended or failed.
    void Forget(const ISession* session);

private:
    std::map<short, std::unique_ptr<IHandle>> m_handles;
    std::map<eSessionType, ISession*> m_sessions;
    /// By type, the session that was asked for last, until it ends.
    std::map<eSessionType, const ISession*> m_latest;
};

}  // namespace game
