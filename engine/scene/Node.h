#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Listener;
class Renderer;

/// What a node inherits from those above it when it is drawn.
struct DrawState {
    Transform transform;  ///< from the node's own space to design units
    float opacity = 1;
    float globalZ = 0;
};

/// An element of the scene tree. Its own space has the origin at the bottom left of its rectangle and y up; its
/// position places its anchor in the parent's space. Any callback may change the tree it is called from.
class Node : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    Node();

    const std::string& name() const { return m_look.name; }
    void setName(std::string name) { m_look.name = std::move(name); }
    int tag() const { return m_look.tag; }
    void setTag(int tag) { m_look.tag = tag; }

    // Place.

    Vec2 position() const { return m_look.position; }
    void setPosition(Vec2 position);
    /// The point of the rectangle that the position places, and that scale and rotation leave in place, from
    /// (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 anchor() const { return m_look.anchor; }
    void setAnchor(Vec2 anchor);
    Size size() const { return m_look.size; }
    void setSize(Size size);
    Vec2 scale() const { return m_look.scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    /// Degrees, clockwise.
    float rotation() const { return m_look.rotation; }
    void setRotation(float degrees);

    /// From this node's space to its parent's.
    const Transform& transform() const;
    /// From this node's space to design units.
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// The upright rectangle around this node, in its parent's space and in design units.
    Rect bounds() const { return transform().bounds({{}, size()}); }
    Rect worldBounds() const { return worldTransform().bounds({{}, size()}); }
    /// Whether a point in design units lies in this node's rectangle and is not clipped away by a node above it.
    bool containsWorldPoint(Vec2 world) const;

    // Look.

    bool isVisible() const { return m_look.visible; }
    void setVisible(bool visible) { m_look.visible = visible; }
    /// Whether this node and all above it are visible.
    bool isShown() const;
    /// 0 to 255. It multiplies down the tree.
    int opacity() const { return m_look.opacity; }
    void setOpacity(int opacity) { m_look.opacity = std::clamp(opacity, 0, 255); }
    /// A tint of what this node itself draws; children keep their own.
    Color color() const { return m_look.color; }
    void setColor(Color color) { m_look.color = color; }
    /// Whether children are cut off at this node's rectangle, for drawing and for touches.
    bool clipsChildren() const { return m_look.clipsChildren; }
    void setClipsChildren(bool clips) { m_look.clipsChildren = clips; }

    /// Children draw by local z, then in the order added; those below 0 draw behind their parent.
    int localZ() const { return m_look.localZ; }
    void setLocalZ(int z);
    /// Sorts drawing across the whole tree. A node whose own is 0 takes its parent's.
    float globalZ() const { return m_look.globalZ; }
    void setGlobalZ(float z) { m_look.globalZ = z; }

    // Tree.

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before walking it with code that may add or remove children.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// The first direct child of that name, or null.
    Node* child(std::string_view name) const;
    Node* childWithTag(int tag) const;
    /// Follows a path of names such as "pnl_btn/btn_back", one level for each; null when one is missing.
    Node* find(std::string_view path) const;
    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }

    /// A child that has a parent is moved here and keeps its actions. Null, and a node above this one, are ignored.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    /// Stops the actions of this node and of all below it. Does nothing without a parent.
    void removeFromParent();
    void removeAllChildren();
    /// A deep copy without a parent, with names, tags and widget handlers, without actions and listeners.
    Ref<Node> clone() const;

    /// Whether the node is in the running scene. Only then do its actions, updates and listeners run.
    bool isRunning() const { return m_running; }

    // Time.

    /// Starts the action, which belongs to this node from now on. Null is ignored.
    void runAction(Action* action, int tag = kNoTag);
    void stopActions(int tag);
    void stopAllActions();
    bool hasActions() const;
    /// Has `update` called once a frame, after the actions.
    void setUpdating(bool updating);

    // Input.

    /// The listener hears input at this node's place in the scene, while the node is running and shown.
    void addListener(Listener* listener);
    void removeListener(Listener* listener);
    const std::vector<Ref<Listener>>& listeners() const { return m_listeners; }

    /// Draws this node and all below it.
    virtual void visit(Renderer& renderer, const DrawState& parentState);

    /// How many nodes exist.
    static int liveCount();

protected:
    /// Copies place and look, for `copy`; the copy has no parent, children, actions or listeners.
    Node(const Node& other);
    ~Node() override;

    /// A copy of this node alone. Every kind of node that a layout can hold overrides it.
    virtual Ref<Node> copy() const;
    /// Gives `target`, made by `copy`, clones of this node's children.
    virtual void cloneChildrenInto(Node& target) const;

    /// The node has come into the running scene; its children follow.
    virtual void onEnter() {}
    /// The node and all around it have entered: after a scene switch, or at once when added to a running node.
    virtual void onTransitionFinished() {}
    /// The node has left the running scene, after its children.
    virtual void onExit() {}
    virtual void onResized() {}
    /// A child was added or removed.
    virtual void onChildrenChanged() {}
    virtual void update(float /*seconds*/) {}
    /// Draws this node alone.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}

private:
    friend class Director;

    static constexpr std::size_t kUnlisted = SIZE_MAX;

    /// All that a copy takes over.
    struct Look {
        bool visible = true;
        bool clipsChildren = false;
        int opacity = 255;
        int localZ = 0;
        float globalZ = 0;
        Color color;
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        float rotation = 0;
        int tag = kNoTag;
        std::string name;
    };

    struct RunningAction {
        Ref<Action> action;  ///< null once stopped or finished
        int tag = kNoTag;
    };

    void insertChild(Node* child);
    /// Takes the child out of the list, which stays in drawing order.
    void eraseChild(Node* child);
    void detach();
    void enter();
    void finishTransition();
    void exit();
    void stopActionsOfTree();
    bool ticks() const { return m_running && (m_updating || !m_actions.empty()); }
    /// Puts a running node that has something to do on the director's list, once.
    void listIfTicking();
    void stepActions(float seconds);

    // What drawing reads comes first, so that it lies in as few cache lines as can be.
    mutable Transform m_transform;
    std::vector<Ref<Node>> m_children;
    mutable bool m_transformStale = true;
    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_updating = false;
    Look m_look;
    std::vector<RunningAction> m_actions;
    /// Where the node stands on the director's list of those to tick, if it does.
    std::size_t m_tickingSlot = kUnlisted;
    /// Rises with every insertion, so that the children are sorted by local z and then by this, and a child is
    /// found again by a binary search.
    unsigned long long m_arrival = 0;
    Node* m_parent = nullptr;
    std::vector<Ref<Listener>> m_listeners;
};

/// A node as large as the window. The root of a scene is one, too.
class Layer : public Node {
public:
    Layer();
};

/// `Node::clone` that keeps the type.
template <class T>
Ref<T> cloneOf(const T& node) {
    return dynamic_cast<T*>(node.clone().get());
}

}  // namespace engine
