#include "Module/Novice/Novice.h"

namespace game {

bool Novice::Initialize(tcore::ICore*) {
    g_novice = this;
    return true;
}

bool Novice::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
