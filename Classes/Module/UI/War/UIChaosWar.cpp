#include "Module/UI/War/UIChaosWar.h"

namespace game {

bool UIChaosWar::Initialize(tcore::ICore*) {
    g_uichaoswar = this;
    return true;
}

bool UIChaosWar::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
