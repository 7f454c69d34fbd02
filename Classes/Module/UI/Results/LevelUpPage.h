#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace game {

/// The page that announces a new account level and what it opens.
class LevelUpPage {
public:
    void Load();
    /// `onConfirm` may be empty. The button stays as it is.
    void Show(int level, std::function<void()> onConfirm);
    void SetButtonVisible(bool visible);

private:
    engine::Ref<engine::Node> m_page;
};

}  // namespace game
