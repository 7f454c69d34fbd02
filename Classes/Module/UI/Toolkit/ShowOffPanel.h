#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Presents a tank or a skin that has just been bought, and offers to share a picture of it.
class ShowOffPanel {
public:
    void Load();
    void ShowTank(int tankId);
    void ShowSkin(int skinId);

private:
    void Show(bool isTank, const std::string& name, int tankId, int skinId);
    void SetButtonsVisible(bool visible);

    engine::Ref<engine::Node> m_panel;
};

}  // namespace game
