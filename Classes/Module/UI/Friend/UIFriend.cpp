#include "Module/UI/Friend/UIFriend.h"

namespace game {

bool UIFriend::Initialize(tcore::ICore*) {
    g_uifriend = this;
    return true;
}

bool UIFriend::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
