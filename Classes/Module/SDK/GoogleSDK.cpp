#include "Module/SDK/GoogleSDK.h"

namespace game {

bool GoogleSDK::Initialize(tcore::ICore*) {
    g_google = this;
    return true;
}

bool GoogleSDK::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
