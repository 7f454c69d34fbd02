#pragma once

#include "API/ISceneLayer.h"
#include "API/ITimer.h"

namespace game {

/// The time that the battle has left, with the sounds of its last seconds.
class WarClock final : tcore::ITimer {
public:
    void Load();
    void Attach(tcore::ISceneLayer* layer);
    void Start();
    void Stop();

private:
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;
    void ShowTimeLeft(long long seconds);

    engine::Ref<engine::Node> m_panel;
};

}  // namespace game
