/*
 * Makes the object reachable as g_uiexpedition; launching does nothing more.
 */
#include "Module/UI/UIExpedition.h"

namespace game {

bool UIExpedition::Initialize(tcore::ICore*) {
    g_uiexpedition = this;
    return true;
}

bool UIExpedition::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
