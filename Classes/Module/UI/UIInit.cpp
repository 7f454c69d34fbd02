#include "Module/UI/UIInit.h"

namespace game {

bool UIInit::Initialize(tcore::ICore*) {
    return true;
}

bool UIInit::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
