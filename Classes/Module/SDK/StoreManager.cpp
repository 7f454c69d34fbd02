#include "Module/SDK/StoreManager.h"

namespace game {

bool StoreManager::Initialize(tcore::ICore*) {
    g_storemgr = this;
    return true;
}

bool StoreManager::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
