#include "Module/UI/Match/UIMatch.h"

namespace game {

bool UIMatch::Initialize(tcore::ICore*) {
    g_uimatch = this;
    return true;
}

bool UIMatch::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
