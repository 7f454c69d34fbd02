#include "Module/Game/Game.h"

namespace game {

bool Game::Initialize(tcore::ICore*) {
    g_game = this;
    return true;
}

bool Game::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
