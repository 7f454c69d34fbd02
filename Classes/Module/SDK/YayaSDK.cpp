#include "Module/SDK/YayaSDK.h"

namespace game {

bool YayaSDK::Initialize(tcore::ICore*) {
    g_yayasdk = this;
    return true;
}

bool YayaSDK::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
