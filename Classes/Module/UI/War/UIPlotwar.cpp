#include "Module/UI/War/UIPlotwar.h"

namespace game {

bool UIPlotwar::Initialize(tcore::ICore*) {
    g_uiplotwar = this;
    return true;
}

bool UIPlotwar::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
