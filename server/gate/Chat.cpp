/*
 * Checks a chat message and sends it on with the verdict as its code: to all listeners when it
 * passes, otherwise to its sender alone.
 */
#include "server/gate/Chat.h"

#include <algorithm>
#include <cctype>

#include "Proto/Framework.pb.h"
#include "server/gate/Sessions.h"

namespace server {
namespace {

// Counted in bytes, so letters outside ASCII use up more than one.
constexpr size_t kLongestContent = 256;
constexpr std::string_view kRudeWords[] = {"idiot", "moron", "stupid"};

bool IsRude(std::string text) {
    // `std::tolower` is undefined for negative values, hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Finds the words inside longer ones too, so "idiotic" is rude.
    return std::ranges::any_of(kRudeWords, [&text](auto word) { return text.find(word) != std::string::npos; });
}

FError Judge(const oChatPackage& chat) {
    if (chat.content().empty() || chat.content().size() > kLongestContent) return ERROR_PARAM;
    // Only text is searched for words; the limits above hold for every type.
    return chat.contenttype() == eText && IsRude(chat.content()) ? ERROR_TEXT_SENSITIVE : ERROR_NO_ERROR;
}

}  // namespace

void RelayChat(const Sessions& sessions, const Account& sender, const oChatPackage& chat,
               const std::vector<AccountId>& listeners) {
    oSFPID_CHAT_AWS message;
    message.set_code(Judge(chat));
    message.set_id(sender.id);
    message.set_name(sender.name);
    *message.mutable_chat() = chat;
    if (message.code() != ERROR_NO_ERROR) return sessions.Send(sender.id, SFPID_CHAT_AWS, message);
    // The sender sees an accepted message only if listed here.
    for (const AccountId listener : listeners) sessions.Send(listener, SFPID_CHAT_AWS, message);
}

}  // namespace server
