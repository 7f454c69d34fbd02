#include "Module/UI/Chip/UIChip.h"

namespace game {

bool UIChip::Initialize(tcore::ICore*) {
    g_uichip = this;
    return true;
}

bool UIChip::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
