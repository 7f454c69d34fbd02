#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Lines its children up as rows, from the top or from the left, and scrolls them by drag and wheel. Rows are added,
/// counted and removed as any children are; they may change their size at any time, and hidden ones take no room.
/// A list has no scroll bar. One that has neither a handler nor more rows than it shows lets touches pass.
///
/// The touch handler also hears a drag that began on a row's widget, from when the list takes it over. A turn of the
/// wheel that brings the list to one of its ends is told like a drag to there: began, the edge, cancelled.
class ListView : public Widget {
public:
    enum class Direction { Vertical, Horizontal };
    /// Where rows lie across the list; `Start` is its left or its top.
    enum class RowAlign { Start, Centre, End };
    /// In a horizontal list the top is the left end.
    enum class Edge { Top, Bottom };
    using EdgeHandler = std::function<void(Edge edge)>;

    explicit ListView(Direction direction = Direction::Vertical);

    void setGap(float gap);
    void setPadding(Insets padding);
    void setRowAlign(RowAlign align);
    /// Called when the user scrolls to an end, or pulls against it. Jumps do not call it.
    void setEdgeHandler(EdgeHandler handler) { m_edgeHandler = std::move(handler); }

    int rowCount() const { return static_cast<int>(children().size()); }
    /// Null when there is no such row.
    Node* row(int index) const;

    /// How far the list is scrolled from its top, and how far it can be.
    float offset() const { return m_offset; }
    float maxOffset() const;
    /// 0 is the top and 100 the bottom.
    void jumpToPercent(float percent);
    void jumpToTop() { jumpToPercent(0); }
    void jumpToBottom() { jumpToPercent(100); }
    /// Brings that row as near the top as it can come. Does nothing when there is no such row.
    void jumpToRow(int index);

    void visit(Renderer& renderer, const DrawState& parentState) override;

protected:
    Ref<Node> copy() const override;
    bool isInteractive() const override { return true; }
    bool takesTouchAt(Vec2 location) const override;
    void onResized() override { placeRows(); }
    void onChildrenChanged() override { placeRows(); }
    void update(float seconds) override;

private:
    friend class Widget;

    bool isVertical() const { return m_direction == Direction::Vertical; }
    bool respondsToScrolling() const;
    bool isDraggedBy(Vec2 direction) const;
    void beginDrag();
    void drag(Vec2 from, Vec2 to);
    void endDrag() { m_dragging = false; }
    /// Returns the end that the turn has just brought the list to, if any.
    std::optional<Edge> scrollByWheel(Vec2 notches);
    void stopGliding() { m_velocity = 0; }

    float lengthOf(const Node& row) const;
    void jumpTo(float offset);
    /// Returns the end that it ran against, if any.
    std::optional<Edge> scrollBy(float distance);
    void reportEdge(std::optional<Edge> edge);
    void placeRows();

    Direction m_direction;
    RowAlign m_rowAlign = RowAlign::Centre;
    float m_gap = 0;
    Insets m_padding;
    EdgeHandler m_edgeHandler;

    float m_offset = 0;
    float m_velocity = 0;  ///< units a second
    bool m_dragging = false;
    float m_draggedThisFrame = 0;
    std::optional<Edge> m_reportedEdge;  ///< so that leaning on an end is told once
};

}  // namespace engine
