#include "Module/UI/War/UIBosswar.h"

namespace game {

bool UIBosswar::Initialize(tcore::ICore*) {
    g_uibosswar = this;
    return true;
}

bool UIBosswar::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
