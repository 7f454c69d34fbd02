/*
 * Scrolls rows by keeping one offset and moving the children to match it. Setters, drags, the
 * wheel, glides and jumps all end in placeRows, which clamps the offset and shifts each row. A
 * drag runs from beginDrag through drag to endDrag; meanwhile update measures its speed, and once
 * the drag has ended the speed left over carries the list on as a glide. Ends reached by a drag or
 * a glide go through reportEdge, while the wheel returns its end to the caller.
 */
#include "engine/ui/ListView.h"

namespace engine {
namespace {

constexpr float kWheelStep = 120;
/// A glide loses this many times its speed in a second, and ends below the least speed.
constexpr float kFriction = 4;
constexpr float kLeastSpeed = 20;
constexpr float kGreatestSpeed = 6000;
/// The weight of the last frame in the speed of a drag.
constexpr float kSpeedSmoothing = 0.4f;
/// Lengths that differ by less are the same.
constexpr float kTolerance = 0.01f;

float shareOfFreeRoom(ListView::RowAlign align) {
    return align == ListView::RowAlign::Start ? 0 : align == ListView::RowAlign::Centre ? 0.5f : 1;
}

}  // namespace

ListView::ListView(Direction direction) : m_direction(direction) {
    setClipsChildren(true);
    setUpdating(true);
}

Ref<Node> ListView::copy() const {
    const Ref<ListView> list = new ListView(*this);
    // The copy starts at the top and at rest, and must not inherit a drag that belongs to the
    // original.
    list->endDrag();
    list->jumpTo(0);
    return list;
}

void ListView::setGap(float gap) {
    m_gap = gap;
    placeRows();
}

void ListView::setPadding(Insets padding) {
    m_padding = padding;
    placeRows();
}

void ListView::setRowAlign(RowAlign align) {
    m_rowAlign = align;
    placeRows();
}

Node* ListView::row(int index) const {
    return index >= 0 && index < rowCount() ? children()[index].get() : nullptr;
}

float ListView::lengthOf(const Node& row) const {
    if (!row.isVisible()) return 0;
    const Size size = row.bounds().size;
    return (isVertical() ? size.height : size.width) + m_gap;
}

float ListView::maxOffset() const {
    // Each visible row brings a gap with it, so one is taken off: three rows of 50 with a gap of
    // 10 make -10 + 3 * 60 = 170.
    float length = -m_gap;
    for (const auto& row : children()) length += lengthOf(*row);
    const Size room = m_padding.inside(size()).size;
    const float excess = length - (isVertical() ? room.height : room.width);
    return excess > kTolerance ? excess : 0;
}

void ListView::jumpToPercent(float percent) {
    jumpTo(maxOffset() * percent / 100);
}

void ListView::jumpToRow(int index) {
    if (!row(index)) return;
    float offset = 0;
    for (int before = 0; before < index; ++before) offset += lengthOf(*row(before));
    jumpTo(offset);
}

void ListView::jumpTo(float offset) {
    stopGliding();
    // May lie out of range; placeRows clamps it.
    m_offset = offset;
    placeRows();
}

void ListView::placeRows() {
    // Rows may have shrunk or gone since the last call, so the offset is clamped anew each time.
    m_offset = std::clamp(m_offset, 0.f, maxOffset());
    const Rect room = m_padding.inside(size());
    const float share = shareOfFreeRoom(m_rowAlign);
    float along = -m_offset;
    for (const auto& row : children()) {
        const Rect now = row->bounds();
        const Vec2 free{room.size.width - now.size.width, room.size.height - now.size.height};
        // The y axis points up, so the first row starts at the top of the room and a growing
        // offset raises it: in a room 200 high, a row of 50 at offset 30 lies at 150 + 30 = 180.
        // Across a horizontal list the share is turned round, as Start means the top.
        const Vec2 place = isVertical() ? Vec2{free.x * share, free.y - along} : Vec2{along, free.y * (1 - share)};
        // Working from the bounds lets rows have any anchor or scale.
        const Vec2 shift = room.origin + place - now.origin;
        if (shift.length() > kTolerance) row->setPosition(row->position() + shift);
        along += lengthOf(*row);
    }
}

void ListView::visit(Renderer& renderer, const DrawState& parentState) {
    // A row may have changed its size since the update.
    if (isVisible()) placeRows();
    Widget::visit(renderer, parentState);
}

bool ListView::respondsToScrolling() const {
    return isEnabled() && isTouchEnabled() && (hasTouchHandler() || m_edgeHandler || maxOffset() > 0);
}

bool ListView::takesTouchAt(Vec2 location) const {
    return containsWorldPoint(location) && respondsToScrolling();
}

bool ListView::isDraggedBy(Vec2 direction) const {
    // An exact diagonal counts as vertical.
    return (std::abs(direction.y) >= std::abs(direction.x)) == isVertical() && respondsToScrolling();
}

void ListView::beginDrag() {
    stopGliding();
    m_dragging = true;
    m_draggedThisFrame = 0;
    m_reportedEdge.reset();
}

void ListView::drag(Vec2 from, Vec2 to) {
    const Vec2 way = toLocal(to) - toLocal(from);
    // Positive means towards the end: a drag upwards, or to the left in a horizontal list.
    const float distance = isVertical() ? way.y : -way.x;
    // A value that is not a number would pass through the clamp and stay in the offset.
    if (!std::isfinite(distance)) return;
    m_draggedThisFrame += distance;
    reportEdge(scrollBy(distance));
}

std::optional<ListView::Edge> ListView::scrollByWheel(Vec2 notches) {
    stopGliding();
    m_reportedEdge.reset();
    const float before = m_offset;
    const auto edge = scrollBy((notches.x - notches.y) * kWheelStep);
    // A turn against an end already reached moves nothing and reports nothing.
    return m_offset != before ? edge : std::nullopt;
}

std::optional<ListView::Edge> ListView::scrollBy(float distance) {
    const float wanted = m_offset + distance;
    m_offset = wanted;
    placeRows();
    // Compares the wanted offset, not the clamped one, so landing exactly on the end and pulling
    // past it both count.
    if (distance > 0 && wanted >= maxOffset()) return Edge::Bottom;
    if (distance < 0 && wanted <= 0) return Edge::Top;
    return std::nullopt;
}

void ListView::reportEdge(std::optional<Edge> edge) {
    // The same end is told again only after the other end, a new drag or a turn of the wheel.
    if (!edge || edge == m_reportedEdge) return;
    m_reportedEdge = edge;
    // Calls a copy, so that a handler may replace itself on the list while it runs.
    if (const EdgeHandler handler = m_edgeHandler) handler(*edge);
}

void ListView::update(float seconds) {
    placeRows();
    if (seconds <= 0) return;
    if (m_dragging) {
        // Taking the distance resets it, so a finger held still feeds in zeros and the speed dies
        // away before release. From rest, 10 units in 1/60 of a second are 600 a second, of which
        // the smoothing takes 240.
        const float speed = std::clamp(std::exchange(m_draggedThisFrame, 0) / seconds, -kGreatestSpeed, kGreatestSpeed);
        m_velocity = std::lerp(m_velocity, speed, kSpeedSmoothing);
    } else if (std::abs(m_velocity) >= kLeastSpeed) {
        const auto edge = scrollBy(m_velocity * seconds);
        // The exponential makes the slowing depend on time, not on the number of frames.
        m_velocity = edge ? 0 : m_velocity * std::exp(-kFriction * seconds);
        reportEdge(edge);
    }
}

}  // namespace engine
