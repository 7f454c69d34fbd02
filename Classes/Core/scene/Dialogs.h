#pragma once

#include <memory>
#include <string>

#include "API/ISceneLayer.h"

namespace tcore {

/// The confirm box and the alert box, which serve every screen. Both may be up at once, the later in front, over one
/// dimmer.
class Dialogs {
public:
    struct Choice {
        const char* title = "";
        DialogCallback onChosen = {};
    };

    static Dialogs* GetInstance();
    /// Closes both boxes and lets go of them; the next use loads them again.
    static void Shutdown();

    void Confirm(ISceneLayer& layer, const std::string& title, const std::string& text, Choice yes, Choice no);
    void Alert(ISceneLayer& layer, const std::string& title, const std::string& text, Choice yes);
    /// Closes, unanswered, whatever is up on that layer.
    void CloseOn(const ISceneLayer& layer);

private:
    friend std::default_delete<Dialogs>;

    Dialogs();
    ~Dialogs() = default;

    void Show(ISceneLayer& layer, engine::Node& box, const std::string& title, const std::string& text);
    void Bind(engine::Node& box, const char* buttonPath, Choice choice);
    void Close(engine::Node& box);

    engine::Ref<engine::Node> m_dimmer;
    /// Null when the layout is broken.
    engine::Ref<engine::Node> m_confirmBox;
    engine::Ref<engine::Node> m_alertBox;
};

}  // namespace tcore
