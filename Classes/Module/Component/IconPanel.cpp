/*
 * Lays icons out in a grid of equal cells. The set owns the icons, refuses duplicates and decides
 * their order, and each change to it places them all again.
 */
#include "Module/Component/IconPanel.h"

#include "Public/MultiSys.h"

namespace game {
namespace {

constexpr engine::Vec2 kTopLeft{0, 1};

}  // namespace

engine::Ref<IconPanel> IconPanel::Create(engine::Size cell, int rows, int columns) {
    // Columns divide the index in ReOderIcons, so zero must not get through.
    return TCHECK(columns > 0) ? new IconPanel(cell, rows, columns) : nullptr;
}

IconPanel::IconPanel(engine::Size cell, int rows, int columns) : m_cell(cell), m_columns(columns) {
    setSize({cell.width * static_cast<float>(columns), cell.height * static_cast<float>(rows)});
    setAnchor(engine::kCentre);
}

void IconPanel::AddIcon(engine::Node* icon) {
    // A null icon or one already in the panel changes nothing.
    if (!TCHECK(icon && m_icons.insert(icon).second)) return;
    icon->setSize(m_cell);
    icon->setAnchor(kTopLeft);
    ReOderIcons();
}

void IconPanel::RemoveIcon(engine::Node* icon) {
    if (TCHECK(m_icons.erase(icon) != 0)) ReOderIcons();
}

void IconPanel::ReOderIcons() {
    // The set's references keep the icons alive while they have no parent.
    removeAllChildren();
    int index = 0;
    for (const auto& icon : m_icons) {
        // With 3 columns, index 4 gives column 1, row 1; with cells of 50 by 50 that is the
        // position (50, 50).
        const engine::Vec2 place{index % m_columns, index / m_columns};
        icon->setPosition({place.x * m_cell.width, place.y * m_cell.height});
        addChild(icon);
        ++index;
    }
}

}  // namespace game
