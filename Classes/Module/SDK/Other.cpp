#include "Module/SDK/Other.h"

namespace game {

bool Other::Initialize(tcore::ICore*) {
    g_other = this;
    return true;
}

bool Other::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
