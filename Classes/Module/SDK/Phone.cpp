/*
 * Offers the advertising id and a brief screen effect.
 */
#include "Module/SDK/Phone.h"

#include "API/ICore.h"
#include "API/LaunchSettings.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

constexpr float kShakeSeconds = 1.f / 60;

}  // namespace

bool Phone::Initialize(tcore::ICore*) {
    g_phone = this;
    // Copied once; later changes to the launch settings do not show.
    m_idfa = tcore::GetLaunchSettings().advertisingId;
    return true;
}

void Phone::Shake() {
    // Blinks the current layer once for a sixtieth of a second, and does nothing without a layer.
    if (auto* layer = g_core->GetCurrentSceneLayer()) layer->runAction(engine::action::blink(kShakeSeconds, 1));
}

}  // namespace game
