#include "Module/UI/Activity/Activity.h"

namespace game {

bool Activity::Initialize(tcore::ICore*) {
    g_activity = this;
    return true;
}

bool Activity::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
