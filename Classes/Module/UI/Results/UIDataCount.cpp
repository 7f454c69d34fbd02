#include "Module/UI/Results/UIDataCount.h"

namespace game {

bool UIDataCount::Initialize(tcore::ICore*) {
    g_uidatacount = this;
    return true;
}

bool UIDataCount::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
