/*
 * Waits for the event that the application has launched, then replaces the scene with the login.
 */
#include "Module/UI/UIInit.h"

#include "API/ICore.h"

namespace game {

bool UIInit::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_APPLICATION_LAUNCHED, HANDLER(UIInit::on_application_launched));
    return true;
}

void UIInit::on_application_launched(tcore::ICore* core) {
    core->ReplaceScene("login");
}

}  // namespace game
