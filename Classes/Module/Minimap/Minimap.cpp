#include "Module/Minimap/Minimap.h"

namespace game {

bool Minimap::Initialize(tcore::ICore*) {
    g_minimap = this;
    return true;
}

bool Minimap::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
