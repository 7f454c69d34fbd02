#include "Module/UI/Tanks/UITanks.h"

namespace game {

bool UITanks::Initialize(tcore::ICore*) {
    g_uitank = this;
    return true;
}

bool UITanks::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
