#pragma once

class oSERVER_GAME_INFO;

namespace game {

/// Queues the pictures and loads the sounds of every tank in the battle, of its later stages and of its skills.
void PreLoadBattle(const oSERVER_GAME_INFO& info);

}  // namespace game
