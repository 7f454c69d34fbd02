/*
 * Loads the lightning and shine programs at launch and finds them again by key. The programs live
 * in engine::programs(), so GetGLProgram() has nothing to offer for these keys before Launch() has
 * run.
 */
#include "Module/Resource/Shader.h"

#include "engine/io/Files.h"
#include "engine/render/Program.h"

namespace game {
namespace {

// An unreadable file becomes an empty source, and Launch() returns true all the same.
std::string Source(const char* file) {
    return engine::files().read(file).value_or("");
}

}  // namespace

bool Shader::Initialize(tcore::ICore*) {
    g_shader = this;
    return true;
}

bool Shader::Launch(tcore::ICore*) {
    LoadGLProgram(kLightning, Source("shader/LightLineRender.vsh"), Source("shader/LightLineRender.fsh"));
    LoadGLProgram(kShine, Source("shader/Shine.vsh"), Source("shader/Shine.fsh"));
    return true;
}

void Shader::LoadGLProgram(const std::string& key, const std::string& vertexSource, const std::string& fragmentSource) {
    engine::programs().load(key, vertexSource, fragmentSource);
}

engine::Program* Shader::GetGLProgram(const std::string& key) {
    return engine::programs().find(key);
}

}  // namespace game
