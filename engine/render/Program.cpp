/*
 * Keeps shader programs by key and links each one only when `build` asks for it. A handle belongs
 * to the graphics context it was linked in, so a new context or new sources make the next `build`
 * link again.
 */
#include "engine/render/Program.h"

#include "engine/base/Immortal.h"
#include "engine/render/Device.h"

namespace engine {

Program::Program(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_name(std::move(name)), m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {}

Program::~Program() {
    discard();
}

void Program::setSources(std::string vertexSource, std::string fragmentSource) {
    discard();
    m_vertexSource = std::move(vertexSource);
    m_fragmentSource = std::move(fragmentSource);
}

bool Program::build() {
    if (m_builtInContext != device().context()) {
        // Noted before linking, so that sources that fail are not linked again at every call: the
        // handle stays 0 until the sources or the context change.
        m_builtInContext = device().context();
        m_handle = device().link(m_name, m_vertexSource, m_fragmentSource);
    }
    return m_handle != 0;
}

void Program::discard() {
    // In a later context the same number may name another program, so an old handle is only
    // forgotten.
    if (m_handle != 0 && m_builtInContext == device().context()) device().deleteProgram(m_handle);
    m_handle = 0;
    m_builtInContext = -1;
}

Program* ProgramCache::load(const std::string& key, std::string vertexSource, std::string fragmentSource) {
    Ref<Program>& program = m_programs[key];
    // For a new key `[]` has just added a null entry.
    if (program) {
        program->setSources(std::move(vertexSource), std::move(fragmentSource));
    } else {
        program = make<Program>(key, std::move(vertexSource), std::move(fragmentSource));
    }
    return program;
}

Program* ProgramCache::find(const std::string& key) const {
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

ProgramCache& programs() {
    return immortal<ProgramCache>();
}

}  // namespace engine
