#include "Module/Resource/Shader.h"

namespace game {

bool Shader::Initialize(tcore::ICore*) {
    g_shader = this;
    return true;
}

bool Shader::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
