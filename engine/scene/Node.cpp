/*
 * Keeps the scene tree and the state that each node carries through it. Children stay sorted by
 * local z and arrival, which insertion and removal both rely on. Adding and detaching drive the
 * enter, finishTransition and exit walks, which run callbacks that may change the tree, so the
 * code checks parents and flags again after them. A running node with actions or updates puts
 * itself on the director's list, and the director then steps it each frame. Transforms are worked
 * out only when read after a change.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/input/Listener.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

int g_liveNodes = 0;
unsigned long long g_arrivals = 0;

}  // namespace

Node::Node() {
    ++g_liveNodes;
}

// The copy starts with a stale transform and off the director's list; if it is updating, it is
// listed once it enters.
Node::Node(const Node& other) : RefCounted(other), m_updating(other.m_updating), m_look(other.m_look) {
    ++g_liveNodes;
}

Node::~Node() {
    --g_liveNodes;
    // The director, the children and the listeners may outlive this node, so each is told to
    // forget it.
    if (m_tickingSlot != kUnlisted) director().unlist(*this);
    for (const auto& child : m_children) child->m_parent = nullptr;
    for (const auto& listener : m_listeners) listener->m_installed = false;
}

int Node::liveCount() {
    return g_liveNodes;
}

void Node::setPosition(Vec2 position) {
    m_look.position = position;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor) {
    m_look.anchor = anchor;
    m_transformStale = true;
}

void Node::setSize(Size size) {
    if (size == m_look.size) return;
    m_look.size = size;
    m_transformStale = true;
    onResized();
}

void Node::setScale(Vec2 scale) {
    m_look.scale = scale;
    m_transformStale = true;
}

void Node::setRotation(float degrees) {
    m_look.rotation = degrees;
    m_transformStale = true;
}

const Transform& Node::transform() const {
    if (std::exchange(m_transformStale, false)) {
        m_transform = Transform::of(position(), -rotation(), scale());
        // Moves the origin so that the anchor lands on the position. With position (100, 50), size
        // 40 by 20, anchor (0.5, 0.5), scale 2 and no rotation, the origin becomes (60, 40 - 10),
        // that is (60, 30).
        m_transform.origin = m_transform.apply({-anchor().x * size().width, -anchor().y * size().height});
    }
    return m_transform;
}

Transform Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

bool Node::containsWorldPoint(Vec2 world) const {
    const auto covers = [world](const Node* node) { return Rect{{}, node->size()}.contains(node->toLocal(world)); };
    if (!covers(this)) return false;
    // Nodes above matter only where they clip; a child may otherwise lie outside its parent's
    // rectangle and still be hit.
    for (const Node* above = m_parent; above; above = above->m_parent) {
        if (above->clipsChildren() && !covers(above)) return false;
    }
    return true;
}

bool Node::isShown() const {
    return isVisible() && (!m_parent || m_parent->isShown());
}

void Node::setLocalZ(int z) {
    if (m_look.localZ == z || !m_parent) {
        m_look.localZ = z;
        return;
    }
    // The child must leave the list under its old z, by which eraseChild searches. It comes back
    // with a new arrival number, behind which no sibling of the same z stands.
    m_parent->eraseChild(this);
    m_look.localZ = z;
    m_parent->insertChild(this);
}

Node* Node::child(std::string_view name) const {
    const auto found = std::ranges::find_if(m_children, [name](const Node* node) { return node->name() == name; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find_if(m_children, [tag](const Node* node) { return node->tag() == tag; });
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    Node* first = child(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ());
}

void Node::addChild(Node* child, int localZ) {
    if (!child) return;
    // Starts at this node itself, so that neither it nor one above it can become its own
    // descendant.
    for (const Node* above = this; above; above = above->m_parent) {
        if (above == child) return;
    }
    while (child->m_parent) child->detach();  // its exit may have given it a parent again
    // Set only after the detaching, which still needs the old z to find the child in its former
    // parent's list.
    child->m_look.localZ = localZ;
    child->m_parent = this;
    insertChild(child);
    onChildrenChanged();
    if (m_running) child->enter();
    if (m_transitionFinished) child->finishTransition();
}

void Node::insertChild(Node* child) {
    child->m_arrival = ++g_arrivals;
    // Takes the place after the last sibling of equal z: a new child of z 0 among 0, 0, 5 becomes
    // the third.
    const auto place = std::upper_bound(m_children.begin(), m_children.end(), child->localZ(),
                                        [](int z, const Node* node) { return z < node->localZ(); });
    m_children.emplace(place, child);
}

void Node::eraseChild(Node* child) {
    // Neither z nor arrival may change while a child is listed, or this search misses it. A child
    // that is not found leaves the list as it was.
    const auto place =
        std::lower_bound(m_children.begin(), m_children.end(), child, [](const Node* node, const Node* sought) {
            return node->localZ() != sought->localZ() ? node->localZ() < sought->localZ()
                                                      : node->m_arrival < sought->m_arrival;
        });
    if (place != m_children.end() && place->get() == child) m_children.erase(place);
}

void Node::removeFromParent() {
    if (!m_parent) return;
    // Only a removal stops the actions; a move by addChild goes straight to detach and keeps them.
    stopActionsOfTree();
    detach();
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) child->removeFromParent();
    }
}

void Node::detach() {
    Node* parent = m_parent;
    // Exits while still attached, so that the callbacks can still see the parent.
    exit();
    if (m_parent != parent) return;  // an exit callback has moved it already
    parent->eraseChild(this);
    m_parent = nullptr;
    parent->onChildrenChanged();
}

Ref<Node> Node::clone() const {
    Ref<Node> result = copy();
    cloneChildrenInto(*result);
    return result;
}

Ref<Node> Node::copy() const {
    return new Node(*this);
}

void Node::cloneChildrenInto(Node& target) const {
    // Cloned in drawing order, so that the new arrival numbers keep siblings of equal z in the
    // same order.
    for (const auto& child : m_children) target.addChild(child->clone());
}

// The three walks go over a copy of the children, and skip those that a callback has taken away meanwhile.

void Node::enter() {
    if (m_running || (m_parent && !m_parent->m_running)) return;
    // Set before onEnter, so that a child added there enters at once; the walk below then finds it
    // running and passes over it.
    m_running = true;
    listIfTicking();
    onEnter();
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) child->enter();
    }
}

void Node::finishTransition() {
    // The flag is set only on a running node, so one that has not entered can still finish later.
    if (!m_running || std::exchange(m_transitionFinished, true)) return;
    onTransitionFinished();
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) child->finishTransition();
    }
}

void Node::exit() {
    // Leaves the node on the director's list, whose next sweep drops it unless it has entered
    // again by then.
    if (!std::exchange(m_running, false)) return;
    m_transitionFinished = false;
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) child->exit();
    }
    onExit();
}

void Node::runAction(Action* action, int tag) {
    if (!action) return;
    action->m_stopped = false;
    action->rewind();
    // An action added while stepActions walks the list lies beyond its count and first advances in
    // the next frame.
    m_actions.push_back({action, tag});
    listIfTicking();
}

// A stopped action leaves an empty slot, which `stepActions` sweeps: it may be walking the list right now.

void Node::stopActions(int tag) {
    for (auto& running : m_actions) {
        if (running.action && running.tag == tag) std::exchange(running.action, nullptr)->m_stopped = true;
    }
}

void Node::stopAllActions() {
    for (auto& running : m_actions) {
        if (running.action) std::exchange(running.action, nullptr)->m_stopped = true;
    }
}

void Node::stopActionsOfTree() {
    stopAllActions();
    for (const auto& child : m_children) child->stopActionsOfTree();
}

bool Node::hasActions() const {
    // Stopped actions leave null slots until the next sweep, so a list that is not empty proves
    // nothing.
    return std::ranges::any_of(m_actions, [](const RunningAction& running) { return running.action.get(); });
}

void Node::setUpdating(bool updating) {
    m_updating = updating;
    listIfTicking();
}

void Node::listIfTicking() {
    if (m_tickingSlot == kUnlisted && ticks()) director().list(*this);
}

void Node::stepActions(float seconds) {
    // Reads by index, since an action may start others and so move the list. Slots are erased only
    // after the loop, so i still means the same one after advance. The loop ends early if an
    // action takes the node out of the scene.
    for (std::size_t i = 0, count = m_actions.size(); i < count && m_running; ++i) {
        Action* action = m_actions[i].action;
        if (action && action->advance(*this, seconds, action->m_stopped) >= 0) m_actions[i].action = nullptr;
    }
    std::erase_if(m_actions, [](const RunningAction& running) { return !running.action; });
}

void Node::addListener(Listener* listener) {
    // A listener has one node at a time; adding it again, here or elsewhere, is ignored until it
    // is released.
    if (!listener || listener->m_installed) return;
    listener->m_installed = true;
    m_listeners.emplace_back(listener);
}

void Node::removeListener(Listener* listener) {
    if (std::erase(m_listeners, listener) > 0) listener->m_installed = false;
}

Layer::Layer() {
    // Read once, in design units; a later change of the design size does not resize the layer.
    setSize(windowSize());
}

}  // namespace engine
