/*
 * Asks the server whether the offer for a first top-up applies and, if so, puts its panel into the
 * main screen's list of pop-ups. Launch has to run first, because it loads the panel and registers
 * the handler for the reply.
 */
#include "Module/UI/Main/FirstChargePanel.h"

#include "Module/Interface/IComponent.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUIMain.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"

namespace game {
namespace {

constexpr LobbyRequest kFirstCharge{.id = 60, .path = "/tank/activity/get_first_recharge", .inAnyScene = true};

}  // namespace

void FirstChargePanel::Launch() {
    m_panel = LoadPiece("first_charge", "pnl_first_charge");
    OnPress(m_panel, "btn_charge", [] { g_core->PushEvent(EVENT_STORE_DIAMOND_RECHARGE); });
    OnPress(m_panel, "btn_close_first_charge", [this] {
        m_panel->removeFromParent();
        g_uimain->display_view_from_list();
    });
    Register(kFirstCharge, HANDLER(FirstChargePanel::OnOffer));
}

void FirstChargePanel::request_first_charge() {
    Send(kFirstCharge);
}

void FirstChargePanel::OnOffer(const JsonNode& value) {
    JsonFields fields(value);
    const bool offered = fields.Bool("first");
    const std::string pictureUrl = fields.Text("pic");
    // A reference, so setting it below marks the account's own data and a later reply stops here.
    bool& queued = g_gamedata->GetAccountInfo().flags.first_charge_queued;
    if (!fields.Complete() || !offered || queued) return;

    if (!pictureUrl.empty()) ShowCentred(Find(m_panel, "pnl_img_bg"), g_component->CreateNetSprite(pictureUrl));
    m_panel->removeFromParent();
    // The flag is still unset here, so a player below the level can get the offer from a later
    // reply.
    if (!IsOldEnoughForPopUps()) return;
    g_uimain->push_view_into_list(m_panel);
    queued = true;
}

}  // namespace game
