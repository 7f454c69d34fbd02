/*
 * Appends pieces to one mesh and reserves room by whole quads, so that a mesh refilled in every
 * frame seldom allocates.
 */
#include "Module/Resource/VertexVector.h"

namespace {

constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = 6;
// 65536 vertices, numbered 0 to 65535, are all that a 16-bit index can reach.
constexpr std::size_t kMostVertices = 1 << 16;

}  // namespace

VertexVector::VertexVector(std::size_t quads, std::size_t growth) : m_growth(growth) {
    reserve(quads);
}

void VertexVector::add(std::span<const engine::Vertex> vertices, std::span<const std::uint16_t> indices) {
    const std::size_t stored = m_mesh->vertices.size();
    if (stored + vertices.size() > kMostVertices) return;
    // With 512 quads stored and a growth of 128, room is made for 640.
    if (stored + vertices.size() > m_mesh->vertices.capacity()) reserve(stored / kQuadVertices + m_growth);
    m_mesh->vertices.insert(m_mesh->vertices.end(), vertices.begin(), vertices.end());
    // The second quad's 0, 1, 2 become 4, 5, 6.
    for (const std::uint16_t index : indices) m_mesh->indices.push_back(static_cast<std::uint16_t>(stored + index));
}

void VertexVector::clear() {
    // Clearing a vector keeps its capacity.
    m_mesh->vertices.clear();
    m_mesh->indices.clear();
}

void VertexVector::reserve(std::size_t quads) {
    m_mesh->vertices.reserve(quads * kQuadVertices);
    m_mesh->indices.reserve(quads * kQuadIndices);
}
