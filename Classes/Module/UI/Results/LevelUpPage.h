#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace game {

/// The page that announces a new account level and what it opens.
class LevelUpPage {
public:
    void Load();
    /// `onConfirm` may be empty.
    void Show(int level, std::function<void()> onConfirm);
    void ShowButton();

private:
    engine::Ref<engine::Node> m_page;
};

}  // namespace game
