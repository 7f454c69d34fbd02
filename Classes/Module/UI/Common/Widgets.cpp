/*
 * Loads layouts and fills, arranges and binds the nodes in them for the screens. The setters find
 * a node by its path under a root and change one property. Lists are built by cloning a template
 * with AddRow, on which FillLines relies as well. Touch handling goes through OnPhase, which waits
 * for one phase and plays the click before the action; OnHold has its own handler, because it
 * answers to more than one phase.
 */
#include "Module/UI/Common/Widgets.h"

#include "API/ICore.h"
#include "Module/Interface/IGameData.h"
#include "engine/ui/Layout.h"

namespace game {
namespace {

constexpr int kSkillTipZ = 7000;
constexpr int kLastLevelOfRowsOnPress = 4;

void OnPhase(engine::Widget* widget, engine::TouchPhase wanted, TouchAction action) {
    widget->setTouchHandler([wanted, action = std::move(action)](engine::Widget&, engine::TouchPhase phase) {
        if (phase != wanted) return;
        PlayClick();
        // An empty action is allowed: the widget then just clicks.
        if (action) action();
    });
}

}  // namespace

engine::Ref<engine::Node> LoadLayout(const std::string& name) {
    const std::string path = g_core->GetCSBRoot() + name + ".csb";
    engine::Ref<engine::Node> layout = engine::loadLayout(path);
    // A failed load yields an empty node in place of null, so callers can use the result without
    // testing it.
    return TCHECK(layout, "load csb error : %s", path.c_str()) ? layout : engine::make<engine::Node>();
}

engine::Ref<engine::Node> LoadPiece(const std::string& layout, std::string_view child) {
    // The reference to the child is taken while the temporary layout still lives, and it keeps the
    // piece once the rest is let go.
    engine::Ref<engine::Node> piece = Find(LoadLayout(layout), child);
    piece->removeFromParent();
    return piece;
}

engine::Ref<engine::Node> LoadSkillTip() {
    engine::Ref<engine::Node> tip = LoadLayout("skilltip");
    // Anchored at its lower right corner. ShowSkillTip places that corner at the icon's origin, so
    // the tip extends up and to the left from there.
    tip->setAnchor({1, 0});
    return tip;
}

void ShowSkillTip(engine::Node* tip, engine::Node* icon, const std::string& description) {
    SetText(tip, "pnl_skill_tip/txt_tip", description);
    tip->setPosition({});
    icon->addChild(tip, kSkillTipZ);
}

void SetText(const engine::Node* root, std::string_view path, std::string text) {
    Find<engine::Text>(root, path)->setText(std::move(text));
}

void SetText(const engine::Node* root, std::string_view path, long long number) {
    SetText(root, path, std::to_string(number));
}

void SetVisible(const engine::Node* root, std::string_view path, bool visible) {
    Find(root, path)->setVisible(visible);
}

void SetEnabled(const engine::Node* root, std::string_view path, bool enabled) {
    Find<engine::Widget>(root, path)->setEnabled(enabled);
}

void SetPicture(const engine::Node* root, std::string_view path, const std::string& file) {
    auto* image = Find<engine::ImageView>(root, path);
    // An empty name, such as CurrencyIcon gives for an unknown way to pay, keeps the picture
    // already there.
    if (!file.empty()) image->setPicture(file);
}

void AddCentred(engine::Node* holder, engine::Node* node) {
    if (!node) return;
    node->setAnchor(engine::kCentre);
    node->setPosition(holder->size().centre());
    holder->addChild(node);
}

void ShowCentred(engine::Node* holder, engine::Node* node) {
    // Tested before the holder is emptied, so a null node leaves the old content in place.
    if (!node) return;
    holder->removeAllChildren();
    AddCentred(holder, node);
}

engine::ImageView* AddPicture(engine::Node* holder, const std::string& file, float scale) {
    const auto image = engine::make<engine::ImageView>(file);
    image->setScale(scale);
    AddCentred(holder, image);
    // The local reference ends here and the holder keeps the image, so the returned pointer is
    // good only as long as the image stays in the tree.
    return image;
}

engine::Node* AddRow(engine::Node* list, const engine::Node* rowTemplate) {
    const engine::Ref<engine::Node> row = rowTemplate->clone();
    list->addChild(row);
    return row;
}

// Seven items at three per line make lines of 3, 3 and 1; without items the list ends up empty.
// With `perLine` below 1 each item gets its own line.
void FillLines(engine::Node* list, const engine::Node* lineTemplate, std::span<const engine::Ref<engine::Node>> items,
               int perLine) {
    list->removeAllChildren();
    engine::Node* line = nullptr;
    for (const auto& item : items) {
        if (!line || std::ssize(line->children()) >= perLine) {
            line = AddRow(list, lineTemplate);
            // The clone brings along whatever children the template has, and these would count
            // towards `perLine`.
            line->removeAllChildren();
        }
        line->addChild(item);
    }
}

// Adds up the bare widths without any spacing between rows and keeps the height. A list without
// rows becomes 0 wide.
void FitWidthToRows(engine::Node* list) {
    float width = 0;
    for (const auto& row : list->children()) width += row->size().width;
    list->setSize({width, list->size().height});
}

int ItemsPerLine(const engine::Node* line, const engine::Node* item) {
    // Guards the division below against a width of zero.
    if (item->size().width < 1) return 1;
    // An exact fit counts as one too many: with items 100 wide, a line of 550 takes 5, but one of
    // 500 takes 4. A line narrower than an item still takes 1.
    return std::max(1, static_cast<int>(std::ceil(line->size().width / item->size().width)) - 1);
}

void SetTabChosen(engine::Widget* tab, bool chosen) {
    // The chosen tab is disabled, so it takes no further press until another is chosen.
    tab->setEnabled(!chosen);
    SetVisible(tab, "txt_on", chosen);
    SetVisible(tab, "txt_off", !chosen);
}

// Tabs are compared by identity, so a null `chosen` leaves them all unchosen and enabled.
void ChooseTab(std::span<const engine::Ref<engine::Button>> tabs, const engine::Widget* chosen) {
    for (const auto& tab : tabs) SetTabChosen(tab, tab == chosen);
}

void PlayClick() {
    g_core->PlayEffect(tcore::kClickSound);
}

void OnPress(engine::Widget* widget, TouchAction action) {
    OnPhase(widget, engine::TouchPhase::Began, std::move(action));
}

void OnRelease(engine::Widget* widget, TouchAction action) {
    OnPhase(widget, engine::TouchPhase::Ended, std::move(action));
}

// Neither action is tested before its call, unlike in OnPhase, so both must be given.
void OnHold(engine::Widget* widget, TouchAction onPress, TouchAction onLetGo) {
    widget->setTouchHandler(
        [onPress = std::move(onPress), onLetGo = std::move(onLetGo)](engine::Widget&, engine::TouchPhase phase) {
            if (phase == engine::TouchPhase::Began) {
                PlayClick();
                onPress();
            } else if (phase != engine::TouchPhase::Moved) {
                onLetGo();
            }
        });
}

void OnRowTouch(engine::Widget* widget, TouchAction action) {
    // Read once, when the row is bound: up to level 4 the row acts on press, from 5 on release. A
    // row bound at level 4 keeps acting on press after the account rises, until it is bound again.
    const bool guided = g_gamedata->GetAccountInfo().level <= kLastLevelOfRowsOnPress;
    OnPhase(widget, guided ? engine::TouchPhase::Began : engine::TouchPhase::Ended, std::move(action));
}

}  // namespace game
