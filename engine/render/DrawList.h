#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Device.h"

namespace engine {

/// What a frame draws, gathered so that it can go out in few draw calls. A shape joins an earlier batch of its
/// material whenever nothing that must lie behind it, and touches it, is drawn later than that batch; a coarse grid
/// over the screen says what touches. It keeps its memory from frame to frame. Private to the renderer.
class DrawList {
public:
    void begin(Size designSize);
    /// Room for quads that lie within `bounds` in design units: four vertices each in clip space, in order around the
    /// quad. Fill it before adding more.
    Vertex* addQuads(const Material& material, float globalZ, const Rect& bounds, std::size_t quadCount);
    void addMesh(const Material& material, float globalZ, const Rect& bounds, Mesh& mesh, const Transform& toClipSpace);
    /// Nothing is moved across a command.
    void addCommand(float globalZ, std::function<void()> command);
    void submit();

private:
    static constexpr int kColumns = 64;
    static constexpr int kRows = 36;
    static constexpr int kNone = -1;

    /// A mesh or a command, which is a batch by itself.
    struct Special {
        Ref<Mesh> mesh = {};
        Transform toClipSpace = {};
        std::function<void()> command = {};
    };
    struct Shape {
        Material material;
        float globalZ = 0;
        Rect bounds;
        std::size_t sequence = 0;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        int special = kNone;
        int batch = 0;
        /// The area of the quads and triangles gathered into it, which its bounds may outgrow only a little.
        float partsArea = 0;
    };
    struct Batch {
        Material material;
        int special = kNone;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void addSpecial(const Material& material, float globalZ, const Rect& bounds, Special special);
    void assignBatch(Shape& shape);
    void gatherVertices();
    void draw(const Batch& batch);

    Size m_designSize;
    std::vector<Shape> m_shapes;
    std::vector<Special> m_specials;
    std::vector<Batch> m_batches;
    /// Only the first `m_vertexCount` are in use; growing a vector by a quad at a time would cost more than filling it.
    std::vector<Vertex> m_vertices;
    std::size_t m_vertexCount = 0;
    std::vector<Vertex> m_batchedVertices;
    /// For each cell of the grid, the last batch that draws into it.
    int m_lastBatch[kRows][kColumns] = {};
};

}  // namespace engine
