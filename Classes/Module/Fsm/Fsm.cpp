#include "Module/Fsm/Fsm.h"

namespace game {

bool Fsm::Initialize(tcore::ICore*) {
    g_fsm = this;
    return true;
}

bool Fsm::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
