/*
 * Makes the object reachable as g_uiboss; launching does nothing more.
 */
#include "Module/UI/UIBoss.h"

namespace game {

bool UIBoss::Initialize(tcore::ICore*) {
    g_uiboss = this;
    return true;
}

bool UIBoss::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
