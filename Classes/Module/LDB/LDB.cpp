#include "Module/LDB/LDB.h"

namespace game {

bool LDB::Initialize(tcore::ICore*) {
    g_ldb = this;
    return true;
}

bool LDB::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
