#pragma once

#include "API/Handler.h"
#include "API/IModule.h"

class ISession;
class oCFPID_CHAT_REQ;
class oSFPID_CHAT_AWS;

using ChatReceiver = tcore::Handler<void(const oSFPID_CHAT_AWS&)>;

/// The one road of chat messages to and from the servers.
class IChat : public IModule {
public:
    /// Does nothing without a session.
    virtual void SendChatInfo(ISession* session, const oCFPID_CHAT_REQ& request) = 0;
    /// A receiver hears every chat message, once however often it was registered.
    virtual void RegChatCallback(ChatReceiver receiver) = 0;
    virtual void UnRegChatCallback(const ChatReceiver& receiver) = 0;
};

inline IChat* g_chat = nullptr;
