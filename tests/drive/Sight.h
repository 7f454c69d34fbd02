#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

/// A node of the running scene that is shown and lies at least partly on the screen.
struct Sighting {
    engine::Node* node = nullptr;
    /// The names from the scene down, each after a "/". Nodes without a name are left out.
    std::string path = {};
    /// The part of its rectangle that is on the screen, in design units.
    engine::Rect area = {};
    /// It, or a node above it, has no opacity.
    bool faded = false;
};

/// All that is in sight, parents before their children.
std::vector<Sighting> LookAround();

/// The first node in sight whose path ends in `path`, or with "@2" after it the second. Null when there is none.
engine::Node* FindInSight(std::string_view path);

/// The words of a text, label, button or text field; empty for any other node.
std::string WordsOf(const engine::Node& node);
bool IsTextInSight(std::string_view text);

/// One line for each node in sight that has a name or words.
std::string DescribeSight();

}  // namespace drive
