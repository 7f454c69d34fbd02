#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position = {};
    /// From (0, 0) at the top left of the picture to (1, 1) at its bottom right.
    Vec2 texCoord = {};
    Color color = {};
};

/// Triangles drawn by a program of their own, in a draw call of their own.
struct Mesh : RefCounted {
    std::vector<Vertex> vertices;
    /// Three for each triangle.
    std::vector<std::uint16_t> indices;
    Ref<Program> program;
    /// Bound to "u_texture"; may be null. It repeats beyond its edges, which is sure to work only with sides that are
    /// powers of two.
    Ref<Texture> texture;
    /// The program's vec4 uniforms by name.
    std::map<std::string, std::array<float, 4>> uniforms;
    bool additive = false;
};

}  // namespace engine
