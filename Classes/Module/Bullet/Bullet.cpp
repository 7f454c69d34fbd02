#include "Module/Bullet/Bullet.h"

namespace game {

bool Bullet::Initialize(tcore::ICore*) {
    g_bullet = this;
    return true;
}

bool Bullet::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
