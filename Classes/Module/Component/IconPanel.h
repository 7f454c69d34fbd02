#pragma once

#include <set>

#include "Module/Interface/IComponent.h"

namespace game {

class IconPanel final : public IIconPanel {
public:
    /// Null without a column. The rows only give the panel its height: more icons than fit go on above it.
    static engine::Ref<IconPanel> Create(engine::Size cell, int rows, int columns);

    void AddIcon(engine::Node* icon) override;
    void RemoveIcon(engine::Node* icon) override;

private:
    IconPanel(engine::Size cell, int rows, int columns);
    void ReOderIcons();

    engine::Size m_cell;
    int m_columns;
    std::set<engine::Ref<engine::Node>, std::less<engine::Node*>> m_icons;
};

}  // namespace game
