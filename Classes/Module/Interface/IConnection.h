#pragma once

#include <memory>
#include <utility>

#include "API/Handler.h"
#include "API/ICore.h"
#include "API/IModule.h"
#include "Public/MultiSys.h"

namespace google::protobuf {
class Message;
}

enum eSessionType {
    eSession_Login,   ///< Only hands out the address of a gate.
    eSession_Gate,    ///< The lobby: chat, friends, teams and matching.
    eSession_Battle,  ///< One battle.
};

/// One connection to a game server. It deletes itself right after `EVENT_SESSION_CONNECT_FAILED` or
/// `EVENT_SESSION_DISCONNECTED`, so nobody keeps the pointer: ask `IConnection::QuerySession` each time.
class ISession : public tcore::ITcpSession {
public:
    virtual eSessionType GetTag() const = 0;

    /// Sends one frame. While the session is not connected, nothing is sent.
    virtual void SendProto(short id, const google::protobuf::Message& message) = 0;

    /// Set to 1 just before closing the session on purpose, so that it is not opened again.
    int client_closed = 0;
};

/// Opens the sessions, and hands each message they receive to the handler registered for its id.
class IConnection : public IModule {
public:
    /// Receives the bodies of one message id.
    class IHandle {
    public:
        virtual ~IHandle() = default;
        virtual void OnMessage(tcore::ICore* core, ISession* session, const void* body, int length) = 0;
    };

    template <class Message>
    using MessageHandler = tcore::Handler<void(tcore::ICore*, ISession*, const Message&)>;

    /// Parses a body as `Message`, which lives only for the handler's call. A malformed body is a failed check.
    template <class Message>
    class THandle final : public IHandle {
    public:
        explicit THandle(MessageHandler<Message> handler) : m_handler(std::move(handler)) {}

        void OnMessage(tcore::ICore* core, ISession* session, const void* body, int length) override {
            Message message;
            if (TCHECK(length == 0 || message.ParseFromArray(body, length))) m_handler(core, session, message);
        }

    private:
        MessageHandler<Message> m_handler;
    };

    /// Starts a new session, whether or not one of that type exists. False when the attempt failed at once;
    /// `EVENT_SESSION_CONNECT_FAILED` has then been pushed already.
    virtual bool Connect(const char* host, int port, eSessionType type) = 0;
    /// The connected session of that type, or null.
    virtual ISession* QuerySession(eSessionType type) = 0;
    virtual void UnRegister(short id) = 0;
    /// An id has one handle: a second is a failed check, and the first stays.
    virtual void Register(short id, std::unique_ptr<IHandle> handle) = 0;

    /// The message class is the handler's last parameter:
    ///
    ///     void Bullet::OnSERVER_FIRE_PUSH(tcore::ICore*, ISession*, const oSERVER_FIRE_PUSH& push);
    ///     g_connection->Register(SERVER_FIRE_PUSH, HANDLER(Bullet::OnSERVER_FIRE_PUSH));
    template <class Message>
    void Register(short id, MessageHandler<Message> handler) {
        Register(id, std::make_unique<THandle<Message>>(std::move(handler)));
    }

    /// Sends on the connected session of that type. False, with nothing sent, when there is none.
    bool Send(eSessionType type, short id, const google::protobuf::Message& message) {
        ISession* session = QuerySession(type);
        if (session) session->SendProto(id, message);
        return session != nullptr;
    }
};

inline IConnection* g_connection = nullptr;
