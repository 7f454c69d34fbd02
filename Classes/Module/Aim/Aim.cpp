#include "Module/Aim/Aim.h"

namespace game {

bool Aim::Initialize(tcore::ICore*) {
    g_aim = this;
    return true;
}

bool Aim::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
