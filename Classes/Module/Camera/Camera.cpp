#include "Module/Camera/Camera.h"

namespace game {

bool Camera::Initialize(tcore::ICore*) {
    g_camera = this;
    return true;
}

bool Camera::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
