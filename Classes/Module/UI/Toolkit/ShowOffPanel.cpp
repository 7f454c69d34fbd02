/*
 * Shows a newly bought tank or skin in one shared pop-up. ShowTank and ShowSkin look the id up in
 * the configuration and hand Show the name and the picture to use; an unknown id opens nothing.
 * Load must have run first, since it makes the panel and binds its buttons.
 */
#include "Module/UI/Toolkit/ShowOffPanel.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IFacebookSDK.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

/// By then the screenshot has been taken, or has failed.
constexpr float kCaptureSeconds = 0.5f;

}  // namespace

void ShowOffPanel::Load() {
    m_panel = LoadPiece("get_tank_or_skin", "pnl_get_tank_or_skin");
    OnPress(m_panel, "btn_confirm", [this] { m_panel->removeFromParent(); });
    OnPress(m_panel, "btn_share", [this] {
        // The buttons are hidden so that they do not appear in the shared picture.
        SetButtonsVisible(false);
        // May run twice, from the callback and from the delayed action; the second time changes
        // nothing.
        const auto restore = [this] { SetButtonsVisible(true); };
        g_fbsdk->SharePic(restore);
        // A share that fails never calls back, and the panel has no other way out.
        m_panel->runAction(
            engine::action::sequence({engine::action::delay(kCaptureSeconds), engine::action::call(restore)}));
    });
}

void ShowOffPanel::ShowTank(int tankId) {
    const oRoleConfig* role = g_config->GetAllRoleInfo().GetRole(tankId);
    // A tank is pictured in its default skin, while a skin is pictured on the tank it belongs to.
    if (TCHECK(role, "cant find role : %d", tankId)) Show(true, role->name, tankId, role->skin_default);
}

void ShowOffPanel::ShowSkin(int skinId) {
    const oSkinConfig* skin = g_config->GetAllSkinInfo().GetSkinById(skinId);
    if (TCHECK(skin, "cant find skin : %d", skinId)) Show(false, skin->description, skin->tank_id, skinId);
}

void ShowOffPanel::Show(bool isTank, const std::string& name, int tankId, int skinId) {
    SetVisible(m_panel, "img_get_tank", isTank);
    SetVisible(m_panel, "img_get_skin", !isTank);
    SetText(m_panel, "txt_name", name);
    ShowPortrait(Find(m_panel, "node_show"), tankId, skinId);
    // The same panel is used each time, so the buttons are put back whatever state the last share
    // left them in.
    SetButtonsVisible(true);
    ShowPopUp(m_panel);
}

void ShowOffPanel::SetButtonsVisible(bool visible) {
    SetVisible(m_panel, "btn_confirm", visible);
    SetVisible(m_panel, "btn_share", visible);
}

}  // namespace game
