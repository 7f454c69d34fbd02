#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"

namespace engine {

/// A shader program in GLSL ES 1.00, built when it is first needed. It may declare any of:
///
///     attribute vec4 a_position;     in the node's own space
///     attribute vec2 a_texCoord;     (0, 0) is the top left of the picture
///     attribute vec4 a_color;
///     uniform mat4 u_transform;      from the node's own space to clip space
///     uniform sampler2D u_texture;
///
/// Textures hold premultiplied colours, and the fragment shader must give one.
class Program : public RefCounted {
public:
    Program(std::string name, std::string vertexSource, std::string fragmentSource);

    void setSources(std::string vertexSource, std::string fragmentSource);
    /// Builds the program if need be, for which a window must be open. Sources that do not compile or link give one
    /// line in the log and false, and what is drawn with them does not show.
    bool build();

protected:
    ~Program() override;

private:
    friend class Device;

    void discard();

    std::string m_name;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_handle = 0;
    int m_builtInContext = -1;
};

/// The programs by key.
class ProgramCache {
public:
    /// A program that is there already gets the new sources, so that its holders draw with them too.
    Program* load(const std::string& key, std::string vertexSource, std::string fragmentSource);
    /// Null for an unknown key.
    Program* find(const std::string& key) const;

private:
    std::unordered_map<std::string, Ref<Program>> m_programs;
};

ProgramCache& programs();

}  // namespace engine
