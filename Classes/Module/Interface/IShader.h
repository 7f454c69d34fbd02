#pragma once

#include <string>

#include "API/IModule.h"

namespace engine {
class Program;
}

/// The game's own shader programs, by key.
class IShader : public IModule {
public:
    static constexpr const char* kLightning = "SHADER_LIGHTRENDER";
    static constexpr const char* kShine = "SHADER_SHINE";

    /// A program that the key already names is rebuilt from the new sources.
    virtual void LoadGLProgram(const std::string& key, const std::string& vertexSource,
                               const std::string& fragmentSource) = 0;
    /// Null for an unknown key.
    virtual engine::Program* GetGLProgram(const std::string& key) = 0;
};

inline IShader* g_shader = nullptr;
