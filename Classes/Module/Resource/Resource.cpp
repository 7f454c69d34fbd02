#include "Module/Resource/Resource.h"

namespace game {

bool Resource::Initialize(tcore::ICore*) {
    g_resource = this;
    return true;
}

bool Resource::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
