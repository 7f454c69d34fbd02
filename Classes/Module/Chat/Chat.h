#pragma once

#include "Module/Interface/IChat.h"

namespace game {

class Chat final : public IChat {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void SendChatInfo(ISession*, const oCFPID_CHAT_REQ&) override {}
    void RegChatCallback(ChatReceiver) override {}
    void UnRegChatCallback(const ChatReceiver&) override {}
};

}  // namespace game
