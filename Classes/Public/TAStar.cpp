#include "Public/TAStar.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "Public/BlockAllocator.h"

namespace tlib {
namespace {

bool IsDiagonal(TAStar::Vec2 from, TAStar::Vec2 to) {
    return from.x != to.x && from.y != to.y;
}

}  // namespace

std::vector<TAStar::Vec2> TAStar::find(const Params& params) {
    m_params = params;
    if (!params.can_pass || !IsInside(params.start.x, params.start.y) || !IsInside(params.end.x, params.end.y)) {
        return {};
    }
    m_nodes.assign(std::size_t{params.width} * params.height, nullptr);

    std::vector<Vec2> path;
    for (const Node* node = Search(); node && node->parent; node = node->parent) path.push_back(node->pos);
    std::ranges::reverse(path);

    for (Node* node : m_nodes) {
        if (node) m_allocator->Free(node, sizeof(Node));
    }
    m_nodes.clear();
    m_open.clear();
    return path;
}

const TAStar::Node* TAStar::Search() {
    Open({.pos = m_params.start});
    while (!m_open.empty()) {
        Node& node = PopCheapest();
        node.closed = true;
        if (node.pos == m_params.end) return &node;
        Expand(node);
    }
    return nullptr;
}

void TAStar::Expand(Node& node) {
    for (int y = node.pos.y - 1; y <= node.pos.y + 1; ++y) {
        for (int x = node.pos.x - 1; x <= node.pos.x + 1; ++x) {
            const Vec2 cell{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            if (IsInside(x, y) && CanStep(node.pos, cell)) Reach(node, cell);
        }
    }
}

bool TAStar::CanStep(Vec2 from, Vec2 to) {
    if (const Node* node = NodeAt(to); node && node->closed) return false;
    const auto& canPass = m_params.can_pass;
    if (!IsDiagonal(from, to)) return canPass(to);
    return m_params.corner && canPass(to) && canPass({to.x, from.y}) && canPass({from.x, to.y});
}

void TAStar::Reach(Node& from, Vec2 cell) {
    const auto cost = static_cast<std::uint16_t>(from.g + (IsDiagonal(from.pos, cell) ? m_obliqueCost : m_stepCost));
    Node* known = NodeAt(cell);
    if (!known) {
        const int steps = std::abs((m_params.end.x + m_params.end.y) - (cell.x + cell.y));
        Open({.g = cost, .h = static_cast<std::uint16_t>(m_stepCost * steps), .pos = cell, .parent = &from});
    } else if (cost < known->g) {
        known->g = cost;
        known->parent = &from;
        Rise(std::ranges::find(m_open, known) - m_open.begin());
    }
}

void TAStar::Open(const Node& node) {
    void* block = m_allocator->allocate(sizeof(Node));
    if (!block) return;
    m_open.push_back(new (block) Node(node));
    NodeAt(node.pos) = m_open.back();
    Rise(m_open.size() - 1);
}

void TAStar::Rise(std::size_t place) {
    while (place > 0) {
        const std::size_t above = (place - 1) / 2;
        if (m_open[place]->Total() >= m_open[above]->Total()) return;
        std::swap(m_open[place], m_open[above]);
        place = above;
    }
}

TAStar::Node& TAStar::PopCheapest() {
    Node& cheapest = *m_open.front();
    Node* last = m_open.back();
    m_open.pop_back();
    if (m_open.empty()) return cheapest;

    // The hole at the root sinks to a leaf, from where the last node rises to its place.
    std::size_t hole = 0;
    for (std::size_t child = 1; child < m_open.size(); child = 2 * hole + 1) {
        if (child + 1 < m_open.size() && m_open[child + 1]->Total() <= m_open[child]->Total()) ++child;
        m_open[hole] = m_open[child];
        hole = child;
    }
    m_open[hole] = last;
    Rise(hole);
    return cheapest;
}

}  // namespace tlib
