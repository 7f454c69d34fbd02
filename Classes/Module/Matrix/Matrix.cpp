#include "Module/Matrix/Matrix.h"

namespace game {

bool Matrix::Initialize(tcore::ICore*) {
    g_matrix = this;
    return true;
}

bool Matrix::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
