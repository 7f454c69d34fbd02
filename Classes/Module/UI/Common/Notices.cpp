/*
 * Shows alerts and questions through the current scene's layer. The notice, the network warning
 * and the refusal for a low level all end in ShowAlert, so a scene must be current by the time one
 * of them has something to say.
 */
#include "Module/UI/Common/Notices.h"

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Public/Tools.h"

namespace game {

void ShowAlert(const std::string& title, const std::string& text, tcore::DialogCallback onOk) {
    CurrentLayer()->AlertBox(title, text, std::move(onOk), "OK");
}

void ShowNotice(const std::string& text, tcore::DialogCallback onOk) {
    ShowAlert("Note", text, std::move(onOk));
}

void Ask(const std::string& text, tcore::DialogCallback onYes, tcore::DialogCallback onNo, const std::string& title) {
    CurrentLayer()->ConfirmBox(title, text, std::move(onYes), std::move(onNo), "OK", "cancel");
}

void ShowNetworkWarning() {
    ShowAlert("Warning", "Abnormal network, please check it");
}

void ShowUnderDevelopment() {
    ShowNotice("The function is under development, please wait");
}

// The level itself is enough: when 10 is asked, an account at 10 passes in silence, while one at 9
// gets the notice and false.
bool RequireLevel(int level) {
    if (g_gamedata->GetAccountInfo().level >= level) return true;
    ShowNotice(tools::Format("Unlock this function after account reaches %d level", level));
    return false;
}

}  // namespace game
