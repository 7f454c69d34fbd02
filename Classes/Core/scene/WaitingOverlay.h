#pragma once

#include <string>

#include "API/ISceneLayer.h"
#include "API/ITimer.h"
#include "engine/input/Listener.h"

class ISpine;

namespace engine {
class Label;
}

namespace tcore {

/// What a wait looks like. It blocks touches at once, but shows only when the wait lasts, so that short ones do not
/// flicker. Its nodes serve every screen.
class WaitingOverlay final : public ITimer {
public:
    static WaitingOverlay* GetInstance();
    /// Takes the overlay down and lets go of its nodes.
    static void Shutdown();

    void Begin(ISceneLayer& layer, const std::string& text);
    void End();

    void OnTimer(ICore* core, int id, const IContext& context, long long nowMs) override;

private:
    void MakeNodes();

    engine::Ref<ISceneLayer> m_layer;  ///< null while there is no wait
    std::string m_text;
    engine::Ref<engine::Listener> m_blocker = engine::TouchListener::blocker();
    engine::Ref<engine::Node> m_shade;
    engine::Ref<ISpine> m_animation;  ///< stays null when its files are broken
    engine::Ref<engine::Label> m_label;
};

}  // namespace tcore
