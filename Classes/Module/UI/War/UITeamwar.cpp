#include "Module/UI/War/UITeamwar.h"

namespace game {

bool UITeamwar::Initialize(tcore::ICore*) {
    g_uiteamwar = this;
    return true;
}

bool UITeamwar::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
