#include "Module/SDK/Phone.h"

namespace game {

bool Phone::Initialize(tcore::ICore*) {
    g_phone = this;
    return true;
}

bool Phone::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
