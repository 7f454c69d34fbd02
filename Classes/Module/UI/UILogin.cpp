#include "Module/UI/UILogin.h"

namespace game {

bool UILogin::Initialize(tcore::ICore*) {
    g_uilogin = this;
    return true;
}

bool UILogin::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
