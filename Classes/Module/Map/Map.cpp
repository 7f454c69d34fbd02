#include "Module/Map/Map.h"

namespace game {

bool Map::Initialize(tcore::ICore*) {
    g_map = this;
    return true;
}

bool Map::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
