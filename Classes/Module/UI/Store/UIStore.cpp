#include "Module/UI/Store/UIStore.h"

namespace game {

bool UIStore::Initialize(tcore::ICore*) {
    g_uistore = this;
    return true;
}

bool UIStore::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
