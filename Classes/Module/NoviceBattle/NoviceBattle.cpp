#include "Module/NoviceBattle/NoviceBattle.h"

namespace game {

bool NoviceBattle::Initialize(tcore::ICore*) {
    g_novicebattle = this;
    return true;
}

bool NoviceBattle::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
