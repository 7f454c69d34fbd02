/*
 * Publishes the module through g_uiplot at Initialize; Launch merely reports success.
 */
#include "Module/UI/UIPlot.h"

namespace game {

bool UIPlot::Initialize(tcore::ICore*) {
    g_uiplot = this;
    return true;
}

bool UIPlot::Launch(tcore::ICore*) {
    return true;
}

}  // namespace game
