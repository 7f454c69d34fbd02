#include "Module/Connection/Connection.h"

namespace game {

bool Connection::Initialize(tcore::ICore*) {
    g_connection = this;
    return true;
}

bool Connection::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
