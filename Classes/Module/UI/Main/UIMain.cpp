#include "Module/UI/Main/UIMain.h"

namespace game {

bool UIMain::Initialize(tcore::ICore*) {
    g_uimain = this;
    return true;
}

bool UIMain::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
