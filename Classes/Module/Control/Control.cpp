#include "Module/Control/Control.h"

namespace game {

bool Control::Initialize(tcore::ICore*) {
    g_control = this;
    return true;
}

bool Control::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
