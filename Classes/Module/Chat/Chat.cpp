#include "Module/Chat/Chat.h"

namespace game {

bool Chat::Initialize(tcore::ICore*) {
    g_chat = this;
    return true;
}

bool Chat::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
