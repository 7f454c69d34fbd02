#include "Module/Skill/Skill.h"

namespace game {

bool Skill::Initialize(tcore::ICore*) {
    g_skill = this;
    return true;
}

bool Skill::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
