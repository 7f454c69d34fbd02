#include "Module/Prop/Prop.h"

namespace game {

bool Prop::Initialize(tcore::ICore*) {
    g_prop = this;
    return true;
}

bool Prop::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
