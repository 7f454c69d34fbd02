/*
 * Fills star lists by cloning a template through AddRow; the slot and count variants both start
 * from ShowStars, which empties the list.
 */
#include "Module/UI/Common/Stars.h"

#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"

namespace game {

void ShowStars(engine::Node* list, const engine::Node* star, int count) {
    list->removeAllChildren();
    for (int i = 0; i < std::min(count, kMostStarsInARow); ++i) AddRow(list, star);
}

// With 5 slots and 3 lit, rows 0, 1 and 2 show the child and rows 3 and 4 hide it. ShowStars caps
// the slots at 7.
void ShowStarSlots(engine::Node* list, const engine::Node* slot, std::string_view litName, int slots, int lit) {
    ShowStars(list, slot, slots);
    for (int index = 0; const auto& row : list->children()) SetVisible(row, litName, index++ < lit);
}

void ShowStarCount(engine::Node* list, const engine::Node* star, int count, float fontSize) {
    ShowStars(list, star, 1);
    list->addChild(MakeStarText(tools::Format("x%d", count), fontSize));
}

engine::Ref<engine::Node> MakeStarText(std::string text, float fontSize) {
    return engine::make<engine::Text>(std::move(text), engine::Lettering{.fontSize = fontSize});
}

}  // namespace game
