#include "Module/Component/Component.h"

namespace game {

bool Component::Initialize(tcore::ICore*) {
    g_component = this;
    return true;
}

bool Component::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
