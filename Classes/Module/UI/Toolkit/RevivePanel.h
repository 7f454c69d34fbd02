#pragma once

#include "API/ISceneLayer.h"
#include "API/ITimer.h"

class IObject;

namespace game {

/// After the host's death: who killed him, the seconds until he comes back, and the button to come back sooner.
class RevivePanel final : tcore::ITimer {
public:
    void Load();
    void Attach(tcore::ISceneLayer* layer);
    /// The killer may be null.
    void Start(const IObject* killer);
    void Stop();

private:
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

    int m_secondsLeft = 0;
};

}  // namespace game
