#pragma once

#include <functional>
#include <string>

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

/// What the lobby guide and the battle tutorial have in common.
namespace game {

/// Guides lie in front of everything else in their parent.
inline constexpr int kGuideZ = 7000;

/// The guide figure with her text board and the pointing finger. It takes no touches.
class GuidePanel {
public:
    void Load();

    /// Shows a step of either guide over the current scene.
    template <class Step>
    void Show(const Step& step, engine::Vec2 finger) {
        m_finger->setPosition(finger);
        ShowBoard(step.description_content, {step.description_x, step.description_y});
        ShowFigure({step.guider_x, step.guider_y}, step.guider_flip);
        Present(step.audio);
    }
    void Hide() { m_panel->removeFromParent(); }

private:
    void ShowBoard(const std::string& text, engine::Vec2 position);
    void ShowFigure(engine::Vec2 position, bool mirrored);
    void Present(const std::string& audio);

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Node> m_finger;
};

/// While it is in the running scene, it hears the beginning of every touch before the scene does.
class GuideLayer : public engine::Layer {
public:
    /// `swallows` tells which touches the scene does not get. It is asked before `onBegan`, and must change nothing.
    GuideLayer(std::function<bool(engine::Vec2)> swallows, std::function<void(engine::Vec2)> onBegan);

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<engine::TouchListener> m_listener;
};

}  // namespace game
