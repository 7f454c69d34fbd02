#include "Module/GameData/GameData.h"

namespace game {

bool GameData::Initialize(tcore::ICore*) {
    g_gamedata = this;
    return true;
}

bool GameData::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
