#include "Module/Teach/Teach.h"

namespace game {

bool Teach::Initialize(tcore::ICore*) {
    g_teach = this;
    return true;
}

bool Teach::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
