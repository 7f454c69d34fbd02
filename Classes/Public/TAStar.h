#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tlib {

class BlockAllocator;

/// A* search on a grid. Costs have 16 bits, so no path may cost 65,535 or more.
class TAStar {
public:
    struct Vec2 {
        std::uint16_t x = 0;
        std::uint16_t y = 0;

        bool operator==(const Vec2&) const = default;
    };

    struct Params {
        bool corner = false;  ///< whether diagonal steps are allowed; they never cut past a blocked cell
        std::uint16_t height = 0;
        std::uint16_t width = 0;
        Vec2 start = {};
        Vec2 end = {};
        std::function<bool(const Vec2&)> can_pass = {};
    };

    /// The allocator must outlive the search.
    explicit TAStar(BlockAllocator* allocator) : m_allocator(allocator) {}

    int get_step_value() const { return m_stepCost; }
    void set_step_value(int cost) { m_stepCost = cost; }
    int get_oblique_value() const { return m_obliqueCost; }
    void set_oblique_value(int cost) { m_obliqueCost = cost; }

    /// The cells after the start, up to and with the end. Empty when there is no path or the parameters are invalid.
    std::vector<Vec2> find(const Params& params);

private:
    struct Node {
        std::uint16_t g = 0;  ///< the cost from the start
        std::uint16_t h = 0;  ///< the estimate to the end
        Vec2 pos = {};
        bool closed = false;
        Node* parent = nullptr;

        int Total() const { return g + h; }
    };

    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < m_params.width && y < m_params.height; }
    Node*& NodeAt(Vec2 cell) { return m_nodes[cell.x + std::size_t{m_params.width} * cell.y]; }

    const Node* Search();
    void Expand(Node& node);
    bool CanStep(Vec2 from, Vec2 to);
    void Reach(Node& from, Vec2 cell);
    void Open(const Node& node);
    void Rise(std::size_t place);
    Node& PopCheapest();

    int m_stepCost = 10;
    int m_obliqueCost = 14;
    Params m_params;
    std::vector<Node*> m_nodes;
    std::vector<Node*> m_open;  ///< a binary heap; how it settles ties decides among equal paths
    BlockAllocator* m_allocator;
};

}  // namespace tlib
