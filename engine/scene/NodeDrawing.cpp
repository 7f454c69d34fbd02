#include "engine/base/Prefetch.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The walk asks for the children ahead of the one it draws in three steps, each of which needs what the one before
// brought: this many ahead, the children themselves; half as far, their lists of children; and a quarter as far, the
// first few of those, which are drawn first when the walk comes down to them.
constexpr std::size_t kFetchedAhead = 8;
constexpr std::size_t kGrandchildrenFetched = 4;

}  // namespace

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!m_look.visible || m_look.opacity == 0) return;
    const DrawState state{parentState.transform * transform(),
                          parentState.opacity * static_cast<float>(m_look.opacity) / 255,
                          m_look.globalZ != 0 ? m_look.globalZ : parentState.globalZ};

    for (std::size_t i = 0; i < kFetchedAhead && i < m_children.size(); ++i) prefetch<5>(m_children[i]);
    // By index, because a `draw` may change the list.
    std::size_t next = 0;
    const auto visitChildren = [&](bool onlyThoseBehind) {
        const auto isDue = [&] {
            return next < m_children.size() && (!onlyThoseBehind || m_children[next]->localZ() < 0);
        };
        if (!isDue()) return;
        const bool clips = m_look.clipsChildren;
        if (clips) renderer.pushClip(state.transform.bounds({{}, size()}));
        while (isDue()) {
            const std::size_t count = m_children.size();
            if (next + kFetchedAhead < count) prefetch<5>(m_children[next + kFetchedAhead]);
            if (next + kFetchedAhead / 2 < count) prefetch<1>(m_children[next + kFetchedAhead / 2]->m_children.data());
            if (next + kFetchedAhead / 4 < count) {
                const auto& grandchildren = m_children[next + kFetchedAhead / 4]->m_children;
                for (std::size_t i = 0; i < kGrandchildrenFetched && i < grandchildren.size(); ++i)
                    prefetch<5>(grandchildren[i]);
            }
            m_children[next++]->visit(renderer, state);
        }
        if (clips) renderer.popClip();
    };
    visitChildren(true);
    draw(renderer, state);
    visitChildren(false);
}

}  // namespace engine
