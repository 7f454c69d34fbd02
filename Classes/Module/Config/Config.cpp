#include "Module/Config/Config.h"

namespace game {

bool Config::Initialize(tcore::ICore*) {
    g_config = this;
    return true;
}

bool Config::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
