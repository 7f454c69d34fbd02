#include "Module/SDK/TDSDK.h"

namespace game {

bool TDSDK::Initialize(tcore::ICore*) {
    g_tdsdk = this;
    return true;
}

bool TDSDK::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
