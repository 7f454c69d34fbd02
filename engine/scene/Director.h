#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Window;

/// Runs the scene: switches it, lets its time pass and has it drawn.
class Director {
public:
    Director();
    ~Director();

    /// Null until one is given. Scenes run without a window, but are not drawn.
    Window* window() const { return m_window.get(); }
    void setWindow(std::unique_ptr<Window> window);

    /// The size of the scene in design units. It is stretched over the whole window.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }

    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// While stopped, no scene is switched, stepped or drawn, and the time that passes is not made up for.
    void stopAnimation() { m_animating = false; }
    void startAnimation();

    /// Takes effect at the start of the next frame: the old scene exits and its actions stop, the new one enters,
    /// then its transition finishes. Of two replacements in one frame the later wins.
    void replaceScene(Node* scene) { m_nextScene = scene; }
    Node* runningScene() const { return m_scene; }
    /// Ends the running scene at once, as a replacement would, and leaves none running, nor one to come.
    void endScene();
    bool isSwitchingScene() const { return m_nextScene != nullptr; }

    /// The first half of a frame: the scene switch, then actions and updates for the wall-clock time since the last.
    void step();
    /// The second half: draws the running scene and shows it.
    void draw();

    /// Saves the scene as a PNG at the start of the next frame, and tells whether that worked.
    void captureScreen(std::string path, std::function<void(bool saved)> onDone);

private:
    friend class Node;

    void switchScene();
    void list(Node& node);
    void unlist(Node& node);
    /// Drops those that have nothing more to do or have left the scene, keeping the order of the rest.
    void sweepTicking();

    std::unique_ptr<Window> m_window;
    Size m_designSize{1920, 1080};
    float m_frameInterval = 1.f / 60;
    bool m_animating = true;
    long long m_lastStepMicros = 0;
    Ref<Node> m_scene;
    Ref<Node> m_nextScene;
    /// The running nodes that have actions or updates, in the order in which they began to have them. A slot is
    /// emptied when its node is destroyed.
    std::vector<Node*> m_ticking;
};

Director& director();

/// The size of the scene in design units.
inline Size windowSize() {
    return director().designSize();
}

}  // namespace engine
