/*
 * Walks the tree of the running scene from the top and lists what the window shows of it. Searches
 * by path or by text and the printed description all filter such a list, made anew for each call.
 * Nothing is kept between calls, and the node pointers still belong to the scene.
 */
#include "tests/drive/Sight.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace drive {
namespace {

/// A node without a size is where its origin is; one with a size must show some of it.
bool ShowsIn(const engine::Rect& bounds, const engine::Rect& window) {
    if (bounds.size.width == 0 || bounds.size.height == 0) return window.intersects(bounds);
    // A node that ends exactly at the window's edge has a common width or height of 0 and does not
    // count.
    const engine::Size common = bounds.intersection(window).size;
    return common.width > 0 && common.height > 0;
}

void Look(engine::Node& node, const Sighting& above, engine::Rect window, std::vector<Sighting>& sightings) {
    if (!node.isVisible()) return;
    const engine::Rect bounds = node.worldBounds();
    const Sighting sighting{&node, node.name().empty() ? above.path : above.path + '/' + node.name(),
                            bounds.intersection(window), above.faded || node.opacity() == 0};
    // A node out of sight is not listed, but its children are still visited, as they may reach
    // beyond it into the window. Only when it clips them can the whole branch be skipped.
    if (ShowsIn(bounds, window)) {
        sightings.push_back(sighting);
    } else if (node.clipsChildren()) {
        return;
    }
    if (node.clipsChildren()) window = sighting.area;
    for (const auto& child : node.children()) Look(*child, sighting, window, sightings);
}

}  // namespace

std::vector<Sighting> LookAround() {
    std::vector<Sighting> sightings;
    if (engine::Node* scene = engine::director().runningScene())
        Look(*scene, {}, {{}, engine::windowSize()}, sightings);
    return sightings;
}

engine::Node* FindInSight(std::string_view path) {
    int ordinal = 1;
    if (const auto at = path.rfind('@'); at != std::string_view::npos) {
        if (std::from_chars(path.data() + at + 1, path.data() + path.size(), ordinal).ec != std::errc()) return nullptr;
        path = path.substr(0, at);
    }
    // The leading slash makes the match begin at a whole name: "btn_yes" finds "/Main/btn_yes" but
    // not "/Main/old_btn_yes".
    const std::string ending = std::string("/").append(path);
    for (const Sighting& sighting : LookAround()) {
        // A node without a name carries the path of its parent and would be counted as a second
        // match, so it is passed over before the ordinal goes down.
        if (!sighting.node->name().empty() && sighting.path.ends_with(ending) && --ordinal == 0) return sighting.node;
    }
    return nullptr;
}

std::string WordsOf(const engine::Node& node) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&node)) return text->text();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->text();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return button->title();
    if (const auto* field = dynamic_cast<const engine::TextField*>(&node)) {
        return field->text().empty() ? field->placeholder() : field->text();
    }
    return {};
}

bool IsTextInSight(std::string_view text) {
    return std::ranges::any_of(LookAround(), [text](const Sighting& sighting) {
        return !sighting.faded && WordsOf(*sighting.node).find(text) != std::string::npos;
    });
}

std::string DescribeSight() {
    std::ostringstream out;
    for (const Sighting& sighting : LookAround()) {
        const engine::Node& node = *sighting.node;
        const std::string words = WordsOf(node);
        if (node.name().empty() && words.empty()) continue;
        // "/Main/btn" has two slashes and gets depth 1. A nameless label below it has the same
        // path, and without the subtraction it gets depth 2, one step further in than its parent.
        const auto depth = std::ranges::count(sighting.path, '/') - (node.name().empty() ? 0 : 1);
        const engine::Rect bounds = node.worldBounds();
        out << std::string(2 * depth, ' ') << (node.name().empty() ? "-" : node.name());
        if (!words.empty()) out << " \"" << words << '"';
        out << " [" << std::lround(bounds.left()) << ' ' << std::lround(bounds.bottom()) << ' '
            << std::lround(bounds.size.width) << 'x' << std::lround(bounds.size.height) << ']';
        const auto* widget = dynamic_cast<const engine::Widget*>(&node);
        out << (widget && !widget->isEnabled() ? " disabled\n" : "\n");
    }
    return out.str();
}

}  // namespace drive
