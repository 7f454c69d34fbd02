#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace game {

/// A rank with more stars than this shows one star and a number instead of a row of them.
inline constexpr int kMostStarsInARow = 7;

// Each fills a horizontal list anew with clones of a star template.

/// `count` stars, but never more than fit a row.
void ShowStars(engine::Node* list, const engine::Node* star, int count);
/// `slots` places for stars, of which the first `lit` show their child `litName`.
void ShowStarSlots(engine::Node* list, const engine::Node* slot, std::string_view litName, int slots, int lit);
/// One star followed by "x" and the count.
void ShowStarCount(engine::Node* list, const engine::Node* star, int count, float fontSize = 30);

/// A text to stand beside stars.
engine::Ref<engine::Node> MakeStarText(std::string text, float fontSize);

}  // namespace game
