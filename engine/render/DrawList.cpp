#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// How much larger than all its parts together a shape may grow when a quad joins it.
constexpr float kLargestGrowth = 1.25f;

int cellOf(float position, float extent, int cells) {
    const float cell = position / extent * static_cast<float>(cells);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(cells - 1))) : 0;
}

}  // namespace

void DrawList::begin(Size designSize) {
    m_designSize = designSize;
    m_shapes.clear();
    m_batches.clear();
    m_vertexCount = 0;
    std::memset(m_lastBatch, 0, sizeof m_lastBatch);
}

Vertex* DrawList::addQuads(const Material& material, float globalZ, const Rect& bounds, std::size_t quadCount) {
    const std::size_t vertexCount = 4 * quadCount;
    const std::size_t first = std::exchange(m_vertexCount, m_vertexCount + vertexCount);
    // Glyphs of a text, tiles of a row and pictures of a skeleton come one after another and touch: they make one
    // shape, as large as all of them, which is batched once. Only while the shape stays about as large as its parts: a
    // chain that runs across the screen would otherwise cover ground that none of it touches, and hold back all that is
    // drawn there later.
    const auto area = [](const Rect& rect) { return rect.size.width * rect.size.height; };
    Shape* last = m_shapes.empty() ? nullptr : &m_shapes.back();
    const Rect both = last ? last->bounds.unionWith(bounds) : bounds;
    if (last && last->special == kNone && last->globalZ == globalZ && last->material == material &&
        last->bounds.intersects(bounds) && area(both) <= kLargestGrowth * (last->partsArea + area(bounds))) {
        last->bounds = both;
        last->vertexCount += vertexCount;
        last->partsArea += area(bounds);
    } else {
        m_shapes.push_back({material, globalZ, bounds, m_shapes.size(), first, vertexCount, kNone, 0, area(bounds)});
    }
    if (m_vertices.size() < m_vertexCount) m_vertices.resize(2 * m_vertexCount);
    return m_vertices.data() + first;
}

void DrawList::addMesh(const Material& material, float globalZ, const Rect& bounds, Mesh& mesh,
                       const Transform& toClipSpace) {
    addSpecial(material, globalZ, bounds, {.mesh = &mesh, .toClipSpace = toClipSpace});
}

void DrawList::addCommand(float globalZ, std::function<void()> command) {
    addSpecial({}, globalZ, {{}, m_designSize}, {.command = std::move(command)});
}

void DrawList::addSpecial(const Material& material, float globalZ, const Rect& bounds, Special special) {
    m_shapes.push_back({material, globalZ, bounds, m_shapes.size(), 0, 0, static_cast<int>(m_specials.size())});
    m_specials.push_back(std::move(special));
}

void DrawList::submit() {
    // Not a stable sort, which would allocate.
    const auto drawnBefore = [](const Shape& a, const Shape& b) {
        return a.globalZ != b.globalZ ? a.globalZ < b.globalZ : a.sequence < b.sequence;
    };
    if (!std::ranges::is_sorted(m_shapes, drawnBefore)) std::ranges::sort(m_shapes, drawnBefore);
    for (Shape& shape : m_shapes) assignBatch(shape);
    gatherVertices();
    for (const Batch& batch : m_batches) draw(batch);
    m_specials.clear();
}

void DrawList::assignBatch(Shape& shape) {
    const int left = cellOf(shape.bounds.left(), m_designSize.width, kColumns);
    const int right = cellOf(shape.bounds.right(), m_designSize.width, kColumns);
    const int bottom = cellOf(shape.bounds.bottom(), m_designSize.height, kRows);
    const int top = cellOf(shape.bounds.top(), m_designSize.height, kRows);

    const int count = static_cast<int>(m_batches.size());
    int batch = shape.special == kNone ? 0 : count;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            if (m_lastBatch[row][column] > batch) batch = m_lastBatch[row][column];
        }
    }
    while (batch < count && (m_batches[batch].special != kNone || m_batches[batch].material != shape.material)) ++batch;
    if (batch == count) m_batches.push_back({shape.material, shape.special});

    shape.batch = batch;
    m_batches[batch].vertexCount += shape.vertexCount;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) m_lastBatch[row][column] = batch;
    }
}

void DrawList::gatherVertices() {
    m_batchedVertices.resize(m_vertices.size());
    std::size_t first = 0;
    for (Batch& batch : m_batches) {
        batch.firstVertex = first;
        first += std::exchange(batch.vertexCount, 0);
    }
    for (const Shape& shape : m_shapes) {
        Batch& batch = m_batches[shape.batch];
        std::copy_n(m_vertices.data() + shape.firstVertex, shape.vertexCount,
                    m_batchedVertices.data() + batch.firstVertex + batch.vertexCount);
        batch.vertexCount += shape.vertexCount;
    }
}

void DrawList::draw(const Batch& batch) {
    if (batch.special == kNone) {
        return device().draw(batch.material, {m_batchedVertices.data() + batch.firstVertex, batch.vertexCount});
    }
    const Special special = std::move(m_specials[batch.special]);
    if (special.mesh) device().draw(batch.material, *special.mesh, special.toClipSpace);
    if (special.command) special.command();
}

}  // namespace engine
