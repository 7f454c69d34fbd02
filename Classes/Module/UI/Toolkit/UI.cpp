#include "Module/UI/Toolkit/UI.h"

namespace game {

bool UI::Initialize(tcore::ICore*) {
    g_ui = this;
    return true;
}

bool UI::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
