#pragma once

#include <functional>
#include <optional>

#include "engine/input/Listener.h"
#include "engine/scene/Node.h"

namespace engine {

class ListView;

/// A node of the user interface. It follows one finger at a time and swallows the touches it takes. What a widget
/// draws is no part of `children()`, so emptying one leaves its own look alone.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& widget, TouchPhase phase)>;

    /// Replaces the handler; clones share it. A finger lifted outside the widget, or taken over by a list that
    /// starts to scroll, is `Cancelled`.
    void setTouchHandler(TouchHandler handler);

    /// A disabled widget lets touches pass, and a button shows it. Children keep their own state.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Whether touches are taken, without a change of look. Until this is set, buttons, lists and text fields take
    /// them, and so does any widget with a handler.
    bool isTouchEnabled() const { return m_touchEnabled.value_or(isInteractive() || hasTouchHandler()); }
    void setTouchEnabled(bool enabled);

    /// Whether a finger that came down on the widget is on it now.
    bool isPressed() const { return m_pressed; }

protected:
    Widget();
    Widget(const Widget& other);

    /// Whether this kind of widget does something with touches by itself.
    virtual bool isInteractive() const { return false; }
    virtual bool takesTouchAt(Vec2 location) const;
    /// Hears a touch before the handler does.
    virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}

    bool hasTouchHandler() const { return m_handler != nullptr; }
    void onEnter() override;

private:
    void listenIfTouchEnabled();
    void handleTouch(TouchPhase phase, const Touch& touch);
    void beginTouch(const Touch& touch);
    void handOver(ListView& list, const Touch& touch);
    void moveTouch(const Touch& touch);
    void endTouch(TouchPhase phase, const Touch& touch);
    bool turnWheel(Vec2 notches);
    /// The innermost list, from this widget upward, that a drag in that direction would scroll.
    ListView* listToDrag(Vec2 direction);
    void notify(TouchPhase phase, const Touch& touch);

    TouchHandler m_handler;
    bool m_enabled = true;
    std::optional<bool> m_touchEnabled;
    Ref<TouchListener> m_listener;
    std::optional<int> m_finger;
    bool m_pressed = false;
    Ref<ListView> m_draggedList;  ///< the list that has taken the finger over
};

}  // namespace engine
