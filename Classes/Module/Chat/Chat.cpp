/*
 * Sends chat requests and hands each incoming chat message to the registered receivers.
 */
#include "Module/Chat/Chat.h"

#include "Module/Interface/IConnection.h"
#include "Proto/Framework.pb.h"

namespace game {

bool Chat::Initialize(tcore::ICore*) {
    g_chat = this;
    return true;
}

bool Chat::Launch(tcore::ICore*) {
    g_connection->Register(SFPID_CHAT_AWS, HANDLER(Chat::OnSFPID_CHAT_AWS));
    return true;
}

void Chat::SendChatInfo(ISession* session, const oCFPID_CHAT_REQ& request) {
    if (session) session->SendProto(CFPID_CHAT_REQ, request);
}

// A second receiver with a key already in use is dropped and the first stays. The key is read
// before the receiver is moved from.
void Chat::RegChatCallback(ChatReceiver receiver) {
    const void* key = receiver.key;
    m_receivers.try_emplace(key, std::move(receiver));
}

void Chat::UnRegChatCallback(const ChatReceiver& receiver) {
    m_receivers.erase(receiver.key);
}

// A receiver removed during the round still gets this message.
void Chat::OnSFPID_CHAT_AWS(tcore::ICore*, ISession*, const oSFPID_CHAT_AWS& message) {
    const auto receivers = m_receivers;  // one of them may add or remove another
    for (const auto& [key, receiver] : receivers) receiver(message);
}

}  // namespace game
