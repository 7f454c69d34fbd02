/*
 * Takes the window's touches, wheel turns, keys and text and hands them to listeners in one order:
 * `m_fixed` first, then the shown nodes from front to back. A touch that begins is offered along
 * that order, and those who take it are kept as the finger's followers; its moves and its end go
 * straight to them, with no further hit test. Keys and wheel turns build the order anew each time.
 * Callbacks may add or remove listeners, end touches or change the scene, so the loops that call
 * them run over copies, whose references keep listeners and nodes alive.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/input/WindowEvents.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A shown node with the global z that applies to it: its own, or the one handed down by an
// ancestor.
struct Placed {
    Node* node;
    float globalZ;
};

/// Lists the shown nodes in the order of the tree's drawing.
void listBackToFront(Node& node, float globalZ, std::vector<Placed>& nodes) {
    // A hidden node takes its whole subtree with it.
    if (!node.isVisible()) return;
    // Zero means "as the parent": under a parent with 5, a child with 0 is placed at 5.
    if (node.globalZ() != 0) globalZ = node.globalZ();
    auto child = node.children().begin();
    const auto end = node.children().end();
    // Children with a negative local z lie behind their parent. The loop stops at the first other
    // child, so it relies on `children()` being sorted by local z.
    for (; child != end && (*child)->localZ() < 0; ++child) listBackToFront(**child, globalZ, nodes);
    nodes.push_back({&node, globalZ});
    for (; child != end; ++child) listBackToFront(**child, globalZ, nodes);
}

std::vector<Placed> shownNodesFrontToBack() {
    std::vector<Placed> nodes;
    if (Node* scene = director().runningScene()) listBackToFront(*scene, 0, nodes);
    // Stability keeps the tree's order among equals: A(0), B(1), C(0) become A, C, B, and reversed
    // B, C, A.
    std::ranges::stable_sort(nodes, {}, &Placed::globalZ);
    std::ranges::reverse(nodes);
    return nodes;
}

bool claims(const TouchListener& listener, Vec2 location) {
    return !listener.hitTest || listener.hitTest(location);
}

bool swallowsAt(const TouchListener& listener, Vec2 location) {
    return listener.swallows && !(listener.letsThrough && listener.letsThrough(location));
}

// Whether a touch at `location` would end at this listener. Only a `TouchListener` can stop one,
// and it must both claim and swallow it there.
bool stops(const Listener* listener, Vec2 location) {
    const auto* single = dynamic_cast<const TouchListener*>(listener);
    return single && claims(*single, location) && swallowsAt(*single, location);
}

// Climbs from `node` to the root. A node counts as above itself, so other listeners at the same
// node pass too.
bool isAbove(const Node* above, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == above) return true;
    }
    return false;
}

// Callbacks are called through a copy, since they may replace themselves.
void tell(Listener* listener, TouchPhase phase, const Touch& touch) {
    if (auto* single = dynamic_cast<TouchListener*>(listener)) {
        if (const auto callback = single->onTouch) callback(phase, touch);
    } else if (auto* multi = dynamic_cast<MultiTouchListener*>(listener)) {
        if (const auto callback = multi->onTouches) callback(phase, {&touch, 1});
    }
}

}  // namespace

Input& input() {
    return immortal<Input>();
}

Ref<TouchListener> TouchListener::blocker() {
    auto listener = make<TouchListener>();
    listener->swallows = true;
    return listener;
}

// Asked again just before a call, since an earlier callback may have removed the listener or taken
// its node out of the scene. A fixed entry has no node and needs only to be installed.
bool Input::Entry::isAlive() const {
    return listener->isInstalled() && (!node || node->isRunning());
}

void Input::addListener(Listener* listener, int priority) {
    if (!listener || listener->m_installed) return;
    listener->m_installed = true;
    // Keeps `m_fixed` sorted. Among equal priorities the newcomer goes last: -3 added to -5, -3,
    // -1 lands between -3 and -1.
    m_fixed.insert(std::ranges::upper_bound(m_fixed, priority, {}, &Entry::priority), {listener, nullptr, priority});
}

void Input::removeListener(Listener* listener) {
    const auto removed = std::erase_if(m_fixed, [listener](const Entry& e) { return e.listener == listener; });
    // A listener that was not found here may be installed at a node, so its flag is left alone.
    if (removed > 0) listener->m_installed = false;
}

std::vector<Input::Entry> Input::frontToBack() const {
    std::vector<Entry> entries = m_fixed;
    for (const auto& [node, globalZ] : shownNodesFrontToBack()) {
        for (const auto& listener : node->listeners()) entries.push_back({listener, node});
    }
    return entries;
}

// Walks the order in which `touchDown` offers a touch, but calls no `onTouch`. The node's own
// listeners are not asked, and a node that is hidden or outside the running scene is never met,
// which gives false.
bool Input::reaches(const Node& node, Vec2 location) const {
    if (std::ranges::any_of(m_fixed, [location](const Entry& e) { return stops(e.listener, location); })) return false;
    for (const auto& [inFront, globalZ] : shownNodesFrontToBack()) {
        if (inFront == &node) return true;
        for (const auto& listener : inFront->listeners()) {
            if (stops(listener, location)) return false;
        }
    }
    return false;
}

void Input::touchDown(int id, Vec2 location) {
    report(id, TouchPhase::Cancelled, location);  // in case its end was lost
    const Touch touch{id, location, location, location};
    m_fingers.push_back({touch, {}});
    const auto begin = [&](const Entry& entry) {
        // Looked up anew for each listener: a callback may have ended this touch or begun another,
        // which moves the elements of `m_fingers`.
        const auto finger = std::ranges::find(m_fingers, id, [](const Finger& f) { return f.touch.id; });
        if (finger == m_fingers.end()) return;
        // Recorded before the call, so that a listener whose callback ends the touch still hears
        // that end.
        finger->followers.push_back(entry);
        tell(entry.listener, TouchPhase::Began, touch);
    };

    const std::vector<Entry> entries = frontToBack();
    for (const Entry& entry : entries) {
        const auto* single = dynamic_cast<TouchListener*>(entry.listener.get());
        if (!single || !entry.isAlive() || !claims(*single, location)) continue;
        // Asked before `begin`, whose callback may change what the answer depends on.
        const bool swallowed = swallowsAt(*single, location);
        begin(entry);
        // Leaves before the second loop, so a swallowed touch reaches no `MultiTouchListener`
        // either.
        if (swallowed) return;
    }
    for (const Entry& entry : entries) {
        if (dynamic_cast<MultiTouchListener*>(entry.listener.get()) && entry.isAlive()) begin(entry);
    }
}

void Input::touchMove(int id, Vec2 location) {
    report(id, TouchPhase::Moved, location);
}

void Input::touchUp(int id, Vec2 location) {
    report(id, TouchPhase::Ended, location);
}

// Passes a move or an end to the finger's followers. An id that is not down is ignored, such as a
// mouse moving with no button held.
void Input::report(int id, TouchPhase phase, Vec2 location) {
    const auto found = std::ranges::find(m_fingers, id, [](const Finger& f) { return f.touch.id; });
    if (found == m_fingers.end()) return;
    // A finger at 10 that goes to 14 now has `previous` 10 and `location` 14; `start` stays.
    found->touch.previous = std::exchange(found->touch.location, location);
    const Finger finger = *found;
    // Taken out before anyone is told, so a callback that reports the same id again finds nothing
    // and cannot end the touch twice.
    if (phase != TouchPhase::Moved) m_fingers.erase(found);

    for (const Entry& entry : finger.followers) {
        if (entry.isAlive()) {
            tell(entry.listener, phase, finger.touch);
        } else if (phase != TouchPhase::Moved && entry.listener->isInstalled()) {
            tell(entry.listener, TouchPhase::Cancelled, finger.touch);
        }
    }
}

// Offers the turn from front to back until a callback uses it. Once a listener has swallowed it,
// only that listener's node and the nodes above it are asked, so a list can scroll under a button
// inside it but not behind a pop-up.
void Input::wheel(Vec2 location, Vec2 notches) {
    const Node* swallower = nullptr;
    for (const Entry& entry : frontToBack()) {
        const auto* single = dynamic_cast<TouchListener*>(entry.listener.get());
        if (!single || !claims(*single, location)) continue;
        if (swallower && !isAbove(entry.node, swallower)) continue;
        if (const auto callback = single->onWheel; callback && callback(notches)) return;
        if (!swallowsAt(*single, location)) continue;
        // A fixed listener has no node, hence nothing above it that could still be asked.
        if (!entry.node) return;
        swallower = entry.node;
    }
}

void Input::keyDown(Key key) {
    if (key == Key::Unknown) return;
    // While text is edited, keys bypass `m_heldKeys`: repeats get through, and the later release
    // of such a key is not reported.
    if (m_textTarget) return m_textTarget->pressKey(key);
    // The insertion succeeds only for a key that is not yet held, which filters out repeats.
    if (m_heldKeys.insert(key).second) reportKey(key, &KeyboardListener::onPressed);
}

void Input::keyUp(Key key) {
    if (m_heldKeys.erase(key) > 0) reportKey(key, &KeyboardListener::onReleased);
}

void Input::reportKey(Key key, std::function<void(Key)> KeyboardListener::*callback) {
    for (const Entry& entry : frontToBack()) {
        const auto* keyboard = dynamic_cast<KeyboardListener*>(entry.listener.get());
        if (!keyboard || !entry.isAlive()) continue;
        if (const auto call = keyboard->*callback) call(key);
    }
}

void Input::typeText(std::string_view text) {
    if (m_textTarget) m_textTarget->insertText(text);
}

void Input::releaseAll() {
    // Both loops run over copies, because `report` and `keyUp` erase from the originals.
    for (const Finger& finger : std::vector(m_fingers)) {
        report(finger.touch.id, TouchPhase::Cancelled, finger.touch.location);
    }
    for (const Key key : std::set(m_heldKeys)) keyUp(key);
}

void Input::reset() {
    // Comes first, while the fixed listeners are still there to hear their touches cancelled and
    // keys released.
    releaseAll();
    setTextTarget(nullptr);
    m_fixed.clear();
}

// The new target and the desktop's state are in place before the old target hears of its loss, so
// if `onFocusLost` sets a target itself, that one stands. Setting the same target again only
// restarts text entry with the new area.
void Input::setTextTarget(TextTarget* target, const Rect& area) {
    TextTarget* previous = std::exchange(m_textTarget, target);
    target ? startTextEntry(area) : stopTextEntry();
    if (previous && previous != target) previous->onFocusLost();
}

}  // namespace engine
