#include "Module/UI/War/UIExpeditionwar.h"

namespace game {

bool UIExpeditionwar::Initialize(tcore::ICore*) {
    g_uiexpeditionwar = this;
    return true;
}

bool UIExpeditionwar::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
