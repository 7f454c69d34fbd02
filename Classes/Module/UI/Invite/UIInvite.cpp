#include "Module/UI/Invite/UIInvite.h"

namespace game {

bool UIInvite::Initialize(tcore::ICore*) {
    g_uiinvite = this;
    return true;
}

bool UIInvite::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
