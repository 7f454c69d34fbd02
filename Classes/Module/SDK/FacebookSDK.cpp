#include "Module/SDK/FacebookSDK.h"

namespace game {

bool FacebookSDK::Initialize(tcore::ICore*) {
    g_fbsdk = this;
    return true;
}

bool FacebookSDK::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
