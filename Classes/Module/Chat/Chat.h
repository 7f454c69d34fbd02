/*
 * Declares the chat module, which passes requests to a session and distributes the answers among
 * its receivers.
 */
#pragma once

#include <map>

#include "Module/Interface/IChat.h"

namespace game {

class Chat final : public IChat {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SendChatInfo(ISession* session, const oCFPID_CHAT_REQ& request) override;
    void RegChatCallback(ChatReceiver receiver) override;
    void UnRegChatCallback(const ChatReceiver& receiver) override;

private:
    void OnSFPID_CHAT_AWS(tcore::ICore* core, ISession* session, const oSFPID_CHAT_AWS& message);

    // Keyed by the receiver's own key, so each key has one receiver and can be removed by it.
    std::map<const void*, ChatReceiver> m_receivers;
};

}  // namespace game
