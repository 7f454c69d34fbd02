#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Public/MultiSys.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace game {

// Finding widgets.

/// The widget at a path of names such as "pnl_btn/btn_back". Never null: a missing one, or one of another kind, is a
/// failed check and gives a stand-in that is on no screen, so that a broken layout cannot crash a screen.
template <class T = engine::Node>
T* Find(const engine::Node* root, std::string_view path) {
    if (T* found = root ? root->find<T>(path) : nullptr) return found;
    TFAIL("cant find widget : %s", std::string(path).c_str());
    using StandIn = std::conditional_t<std::is_same_v<T, engine::Widget>, engine::Panel, T>;
    return engine::make<StandIn>().get();
}

/// The layout `name`.csb for this screen shape. Never null, like `Find`.
engine::Ref<engine::Node> LoadLayout(const std::string& name);
/// One child of a layout, taken out of it to be kept and shown over any scene.
engine::Ref<engine::Node> LoadPiece(const std::string& layout, std::string_view child);

/// The description of a skill, to be added to its icon, on which its bottom right corner stands.
engine::Ref<engine::Node> LoadSkillTip();
void ShowSkillTip(engine::Node* tip, engine::Node* icon, const std::string& description);

// Filling them.

void SetText(const engine::Node* root, std::string_view path, std::string text);
void SetText(const engine::Node* root, std::string_view path, long long number);
void SetVisible(const engine::Node* root, std::string_view path, bool visible);
void SetEnabled(const engine::Node* root, std::string_view path, bool enabled);
/// An empty `file` leaves the picture as it is.
void SetPicture(const engine::Node* root, std::string_view path, const std::string& file);

/// Both ignore a null node.
void AddCentred(engine::Node* holder, engine::Node* node);
/// The node takes the place of whatever the holder had.
void ShowCentred(engine::Node* holder, engine::Node* node);
/// Adds a new image at the holder's centre.
engine::ImageView* AddPicture(engine::Node* holder, const std::string& file, float scale = 1);

/// Appends a clone of the template to the list, and returns it.
engine::Node* AddRow(engine::Node* list, const engine::Node* rowTemplate);

/// Replaces the list's rows with emptied clones of `lineTemplate` that hold the items, `perLine` in each.
void FillLines(engine::Node* list, const engine::Node* lineTemplate, std::span<const engine::Ref<engine::Node>> items,
               int perLine);
/// Makes a horizontal list as wide as its rows, so that one anchored at its centre shows them centred.
void FitWidthToRows(engine::Node* list);
/// How many items fit strictly inside the width of `line`; at least one.
int ItemsPerLine(const engine::Node* line, const engine::Node* item);

/// A tab is a button with the texts "txt_on" and "txt_off". The chosen one is disabled.
void SetTabChosen(engine::Widget* tab, bool chosen);
void ChooseTab(std::span<const engine::Ref<engine::Button>> tabs, const engine::Widget* chosen);

// Touching them. Each replaces the widget's handler, and plays the click before it acts. A handler must not hold a
// `Ref` to its own widget or to one above it, which would then never be freed.

using TouchAction = std::function<void()>;

void PlayClick();
/// When a finger comes down on the widget.
void OnPress(engine::Widget* widget, TouchAction action);
/// When it is lifted there.
void OnRelease(engine::Widget* widget, TouchAction action);
/// `onLetGo` follows every `onPress`, without a click, wherever the finger is lifted.
void OnHold(engine::Widget* widget, TouchAction onPress, TouchAction onLetGo);
/// For the rows of lists: on release, so that a drag only scrolls, but on press while the account is new enough to be
/// led by the lobby guide, which lets through only the beginning of a touch.
void OnRowTouch(engine::Widget* widget, TouchAction action);

inline void OnPress(const engine::Node* root, std::string_view path, TouchAction action) {
    OnPress(Find<engine::Widget>(root, path), std::move(action));
}

inline void OnRelease(const engine::Node* root, std::string_view path, TouchAction action) {
    OnRelease(Find<engine::Widget>(root, path), std::move(action));
}

}  // namespace game
