#include "Module/DCCenter/DCCenter.h"

namespace game {

bool DCCenter::Initialize(tcore::ICore*) {
    g_dccenter = this;
    return true;
}

bool DCCenter::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
