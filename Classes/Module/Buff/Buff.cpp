#include "Module/Buff/Buff.h"

namespace game {

bool Buff::Initialize(tcore::ICore*) {
    g_buff = this;
    return true;
}

bool Buff::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
