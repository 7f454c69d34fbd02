#pragma once

#include <span>

#include "engine/render/Mesh.h"

/// Fills a mesh piece by piece, and keeps its memory from one filling to the next.
class VertexVector {
public:
    /// Makes room for `quads` at once, and for `growth` more whenever it runs out.
    VertexVector(std::size_t quads, std::size_t growth);

    /// The indices count from the first of these vertices. A piece that 16-bit indices cannot reach is left out.
    void add(std::span<const engine::Vertex> vertices, std::span<const std::uint16_t> indices);
    void clear();
    engine::Mesh& mesh() const { return *m_mesh; }

private:
    void reserve(std::size_t quads);

    engine::Ref<engine::Mesh> m_mesh = engine::make<engine::Mesh>();
    std::size_t m_growth;
};
