#include "engine/ui/Widget.h"

#include "engine/ui/ListView.h"

namespace engine {
namespace {

/// How far a finger may stray, in design units, before it drags a list.
constexpr float kDragThreshold = 16;

}  // namespace

Widget::Widget() = default;

Widget::Widget(const Widget& other)
    : Node(other), m_handler(other.m_handler), m_enabled(other.m_enabled), m_touchEnabled(other.m_touchEnabled) {}

void Widget::setTouchHandler(TouchHandler handler) {
    m_handler = std::move(handler);
    listenIfTouchEnabled();
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    listenIfTouchEnabled();
}

bool Widget::takesTouchAt(Vec2 location) const {
    return m_enabled && isTouchEnabled() && containsWorldPoint(location);
}

void Widget::onEnter() {
    listenIfTouchEnabled();
}

void Widget::listenIfTouchEnabled() {
    if (m_listener || !isTouchEnabled()) return;
    m_listener = make<TouchListener>();
    m_listener->swallows = true;
    m_listener->hitTest = [this](Vec2 location) { return takesTouchAt(location); };
    m_listener->onTouch = [this](TouchPhase phase, const Touch& touch) { handleTouch(phase, touch); };
    m_listener->onWheel = [this](Vec2 notches) { return turnWheel(notches); };
    addListener(m_listener);
}

void Widget::handleTouch(TouchPhase phase, const Touch& touch) {
    if (m_finger && m_finger != touch.id) return;
    if (phase == TouchPhase::Began) return beginTouch(touch);
    if (!m_finger) return;
    if (phase == TouchPhase::Moved) return moveTouch(touch);
    endTouch(phase, touch);
}

void Widget::beginTouch(const Touch& touch) {
    m_finger = touch.id;
    m_pressed = true;
    for (Node* node = this; node; node = node->parent()) {
        if (auto* list = dynamic_cast<ListView*>(node)) list->stopGliding();
    }
    notify(TouchPhase::Began, touch);
}

void Widget::moveTouch(const Touch& touch) {
    const Vec2 way = touch.location - touch.start;
    if (!m_draggedList && way.length() > kDragThreshold) {
        if (ListView* list = listToDrag(way)) return handOver(*list, touch);
    }
    if (const Ref<ListView> list = m_draggedList) {
        list->drag(touch.previous, touch.location);
        return list->notify(TouchPhase::Moved, touch);
    }
    m_pressed = containsWorldPoint(touch.location);
    notify(TouchPhase::Moved, touch);
}

void Widget::handOver(ListView& list, const Touch& touch) {
    m_pressed = false;
    m_draggedList = &list;
    list.beginDrag();
    if (&list != this) {
        notify(TouchPhase::Cancelled, touch);
        list.notify(TouchPhase::Began, touch);
    }
    list.drag(touch.start, touch.location);
}

void Widget::endTouch(TouchPhase phase, const Touch& touch) {
    m_finger.reset();
    m_pressed = false;
    Widget* holder = this;
    if (ListView* list = std::exchange(m_draggedList, nullptr)) {
        list->endDrag();
        holder = list;
    }
    const bool completed = phase == TouchPhase::Ended && holder->isShown() && holder->takesTouchAt(touch.location);
    holder->notify(completed ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

bool Widget::turnWheel(Vec2 notches) {
    ListView* list = listToDrag(notches);
    // Most mice have one wheel, so it also serves a list that runs the other way.
    if (!list) list = listToDrag({notches.y, notches.x});
    if (!list) return false;
    if (const auto edge = list->scrollByWheel(notches)) {
        list->notify(TouchPhase::Began, {});
        list->reportEdge(edge);
        list->notify(TouchPhase::Cancelled, {});
    }
    return true;
}

ListView* Widget::listToDrag(Vec2 direction) {
    for (Node* node = this; node; node = node->parent()) {
        auto* list = dynamic_cast<ListView*>(node);
        if (list && list->isDraggedBy(direction)) return list;
    }
    return nullptr;
}

void Widget::notify(TouchPhase phase, const Touch& touch) {
    onTouch(phase, touch);
    // A copy, because the handler may replace itself.
    if (const TouchHandler handler = m_handler) handler(*this, phase);
}

}  // namespace engine
