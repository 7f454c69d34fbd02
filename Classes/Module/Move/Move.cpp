#include "Module/Move/Move.h"

namespace game {

bool Move::Initialize(tcore::ICore*) {
    g_move = this;
    return true;
}

bool Move::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
