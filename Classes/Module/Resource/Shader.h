/*
 * Declares the shader module, which has no state of its own: Initialize() publishes the instance,
 * and programs are stored and found by key in the engine.
 */
#pragma once

#include "Module/Interface/IShader.h"

namespace game {

class Shader final : public IShader {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void LoadGLProgram(const std::string& key, const std::string& vertexSource,
                       const std::string& fragmentSource) override;
    engine::Program* GetGLProgram(const std::string& key) override;
};

}  // namespace game
