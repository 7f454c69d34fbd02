#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::visit(Renderer& renderer, const DrawState& parentState) {
    if (!m_look.visible || m_look.opacity == 0) return;
    const DrawState state{parentState.transform * transform(),
                          parentState.opacity * static_cast<float>(m_look.opacity) / 255,
                          m_look.globalZ != 0 ? m_look.globalZ : parentState.globalZ};

    // By index, because a `draw` may change the list.
    std::size_t next = 0;
    const auto visitChildren = [&](bool onlyThoseBehind) {
        const auto isDue = [&] {
            return next < m_children.size() && (!onlyThoseBehind || m_children[next]->localZ() < 0);
        };
        if (!isDue()) return;
        const bool clips = m_look.clipsChildren;
        if (clips) renderer.pushClip(state.transform.bounds({{}, size()}));
        while (isDue()) m_children[next++]->visit(renderer, state);
        if (clips) renderer.popClip();
    };
    visitChildren(true);
    draw(renderer, state);
    visitChildren(false);
}

}  // namespace engine
