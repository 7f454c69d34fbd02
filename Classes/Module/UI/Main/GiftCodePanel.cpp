/*
 * Checks a typed code, sends it to the server and hands out the rewards in the reply. Launch loads
 * the panel and registers the handlers, and has to run before Open, which uses the text field that
 * it looks up.
 */
#include "Module/UI/Main/GiftCodePanel.h"

#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/RewardHandOut.h"

namespace game {
namespace {

constexpr std::size_t kCodeLength = 24;

constexpr Refusal kCodeRefusals[] = {{32, "CD-KEY don't exist"}, {33, "CD-KEY has been used"}};
// The reply counts in any scene, so the rewards still arrive if the player has left the lobby
// meanwhile.
constexpr LobbyRequest kUseCode{.id = 41,
                                .path = "/tank/exchange/use_cdkey",
                                .waitingText = "Requesting for receiving CD-KEY",
                                .refusals = kCodeRefusals,
                                .inAnyScene = true,
                                .spends = WebRequest::Spends::Yes};

}  // namespace

void GiftCodePanel::Launch() {
    m_panel = LoadPiece("cdkey", "pnl_cdkey");
    m_code = Find<engine::TextField>(m_panel, "txt_input_cdkey");
    OnRelease(m_panel, "btn_exchange_cdkey", [this] { Exchange(); });
    OnRelease(m_panel, "btn_close_cdkey", [this] { Dismiss(); });
    // A repeat after a transport error reads the text field again and has no use for the subject.
    Register(
        kUseCode, [](const JsonNode& rewards) { HandOutRewards(rewards); }, [this](int) { request_cdkey(); });
}

void GiftCodePanel::Open() {
    m_code->setText("");
    ShowPopUp(m_panel);
}

void GiftCodePanel::Exchange() {
    if (m_code->text().empty()) return ShowNotice("CD-KEY can't be blank");
    // Nothing is trimmed: 24 characters and a trailing space make 25 and are turned away without a
    // request.
    if (m_code->text().size() != kCodeLength) {
        return ShowNotice("The length of CD-KEY is incorrect, please check it carefully");
    }
    request_cdkey();
}

void GiftCodePanel::request_cdkey() {
    Send(kUseCode, {{"cdkey", m_code->text()}});
}

}  // namespace game
