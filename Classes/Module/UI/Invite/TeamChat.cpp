/*
 * Sends typed words to the team and lists the messages that arrive; spoken ones are played instead
 * of listed. The player's own line is not added on sending but when the server returns it. Open
 * binds the widgets of one team room and registers the callback that writes to them, and Close has
 * to unregister it when that room is left.
 */
#include "Module/UI/Invite/TeamChat.h"

#include "Module/Interface/IChat.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUI.h"
#include "Module/Interface/IYayaSDK.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Framework.pb.h"

namespace game {
namespace {

constexpr int kLongestMessage = 26;
constexpr int kMostLines = 30;

}  // namespace

void TeamChat::Open(tcore::ISceneLayer* layer) {
    const engine::Node* panel = Find(layer->GetUIRoot(), "pnl_chat");
    m_input = Find<engine::TextField>(panel, "txt_input");
    m_lines = Find<engine::ListView>(panel, "lsv_chat_list");
    m_lineTemplate = Find(panel, "pnl_word");
    m_input->setMaxLength(kLongestMessage);
    m_lines->removeAllChildren();
    OnPress(panel, "btn_send", [this] { on_btn_send_message(); });
    g_chat->RegChatCallback(HANDLER(TeamChat::OnSFPID_CHAT_AWS));
    g_ui->init_speak_button(layer, eTeam);
}

void TeamChat::Close() {
    g_chat->UnRegChatCallback(HANDLER(TeamChat::OnSFPID_CHAT_AWS));
}

// The field keeps its text until the message has come back from the server. A text that is not UTF-8 stays there
// too: the server could not read the message, and would close the gate connection for it.
void TeamChat::on_btn_send_message() {
    if (m_input->text().empty()) return;
    if (!IsUtf8(m_input->text())) return ShowNotice("Your words contain characters that cannot be sent");
    ISession* gate = g_connection->QuerySession(eSession_Gate);
    // Without a gate session nothing is sent, and the text stays in the field for another try.
    if (!gate) return ShowNetworkWarning();
    oCFPID_CHAT_REQ request;
    request.mutable_chat()->set_chattype(eTeam);
    request.mutable_chat()->set_contenttype(eText);
    request.mutable_chat()->set_content(m_input->text());
    g_chat->SendChatInfo(gate, request);
}

void TeamChat::OnSFPID_CHAT_AWS(const oSFPID_CHAT_AWS& message) {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    const oChatPackage& chat = message.chat();
    // Has to come before the general error check, which drops messages silently. The refusal is
    // listed under the player's own name.
    if (message.code() == ERROR_TEXT_SENSITIVE && chat.contenttype() == eText) {
        m_input->setText("");
        return AddLine(account.name.c_str(), "Your words contain improper vocabulary");
    }
    if (message.code() != ERROR_NO_ERROR || chat.chattype() != eTeam) return;

    if (chat.contenttype() == eVoice) {
        g_yayasdk->PlayVoice(chat.content(), {});
    } else if (chat.contenttype() == eText) {
        // Only the player's own message clears the field; one from a teammate must not wipe words
        // that are still being typed.
        if (message.id() == account.account) m_input->setText("");
        AddLine(message.name(), chat.content());
    }
}

void TeamChat::AddLine(const std::string& name, const std::string& words) {
    // The list is emptied as a whole when full: after 30 lines, the next one stands alone.
    if (m_lines->rowCount() >= kMostLines) m_lines->removeAllChildren();
    engine::Node* line = AddRow(m_lines, m_lineTemplate);
    auto* nameText = Find<engine::Text>(line, "txt_name");
    auto* wordsText = Find<engine::Text>(line, "txt_word");
    const float width = m_lines->size().width;

    nameText->setText(name + ":");
    wordsText->setWrapping(true);
    // The width is fixed before the text is measured, since the height of wrapped words depends on
    // it.
    wordsText->setSize({width, 0});
    wordsText->setText(words);
    const float wordsHeight = wordsText->textSize().height;
    for (engine::Text* text : {nameText, wordsText}) text->setAnchor({0, 0});
    wordsText->setPosition({0, 0});
    // With both anchors at the lower left, the name sits on top of the words: words 60 high and a
    // name 30 high put the name at 60 and make the row 90 high.
    nameText->setPosition({0, wordsHeight});
    line->setSize({width, wordsHeight + nameText->size().height});
    m_lines->jumpToBottom();
}

}  // namespace game
