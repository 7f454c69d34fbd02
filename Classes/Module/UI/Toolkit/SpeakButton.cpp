/*
 * Records speech while the talk button is held and sends it as a chat message that carries only
 * the recording's address. Pressing starts the voice service with a callback for the channel; when
 * that callback reports success, SendVoice passes the address on. In the other direction,
 * SetListening turns the playing of incoming scene voices on and off.
 */
#include "Module/UI/Toolkit/SpeakButton.h"

#include "Module/Interface/IChat.h"
#include "Module/Interface/IConnection.h"
#include "Module/Interface/IYayaSDK.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Framework.pb.h"

namespace game {
namespace {

void SendVoice(eChatType channel, const std::string& url) {
    // Team talk travels through the gate session and other talk through the battle session.
    // Without that session the player gets a network warning and the recording is not sent.
    ISession* session = g_connection->QuerySession(channel == eTeam ? eSession_Gate : eSession_Battle);
    if (!session) return ShowNetworkWarning();
    oCFPID_CHAT_REQ request;
    request.mutable_chat()->set_chattype(channel);
    request.mutable_chat()->set_contenttype(eVoice);
    request.mutable_chat()->set_content(url);
    g_chat->SendChatInfo(session, request);
}

void on_speak_team_callback(bool ok, const std::string&, const std::string& url) {
    if (ok) SendVoice(eTeam, url);
}

void on_speak_scene_callback(bool ok, const std::string&, const std::string& url) {
    if (ok) SendVoice(eScene, url);
}

}  // namespace

void SpeakButton::Load() {
    m_animation = g_resource->LoadSpine("spine/ui/speak");
}

void SpeakButton::Bind(tcore::ISceneLayer* layer, eChatType channel) {
    Find<engine::Widget>(layer->GetUIRoot(), "pnl_base/btn_speak")
        ->setTouchHandler([this, channel](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                StartTalking(channel);
            } else if (phase != engine::TouchPhase::Moved) {
                StopTalking();
            }
        });
}

void SpeakButton::SetListening(bool listening) {
    const ChatReceiver receiver = HANDLER(SpeakButton::OnSFPID_CHAT_AWS);
    listening ? g_chat->RegChatCallback(receiver) : g_chat->UnRegChatCallback(receiver);
}

void SpeakButton::StartTalking(eChatType channel) {
    // The animation is only decoration: if it could not be loaded, talking works without it.
    if (m_animation) {
        ShowPopUpCentred(m_animation);
        m_animation->LoadAction("default", true, true);
    }
    // The callbacks are plain functions and carry no channel of their own, so the channel is fixed
    // by which one is passed. A channel other than these two starts no recording.
    if (channel == eTeam) g_yayasdk->StartVoice(on_speak_team_callback);
    if (channel == eScene) g_yayasdk->StartVoice(on_speak_scene_callback);
}

void SpeakButton::StopTalking() {
    g_yayasdk->StopVoice();
    if (m_animation) m_animation->removeFromParent();
}

void SpeakButton::OnSFPID_CHAT_AWS(const oSFPID_CHAT_AWS& message) {
    const oChatPackage& chat = message.chat();
    // Text and team messages reach this receiver too and are ignored.
    if (chat.chattype() == eScene && chat.contenttype() == eVoice) g_yayasdk->PlayVoice(chat.content(), {});
}

}  // namespace game
