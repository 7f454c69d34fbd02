#include "Module/Rank/Rank.h"

namespace game {

bool Rank::Initialize(tcore::ICore*) {
    g_rank = this;
    return true;
}

bool Rank::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
