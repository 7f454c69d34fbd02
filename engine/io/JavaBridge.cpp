/*
 * Passes calls from native code to the bridge that the host set last; while none is set, a call
 * just gives false.
 */
#include "engine/io/JavaBridge.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<JavaBridge*> g_bridge{nullptr};

}  // namespace

std::string JavaCall::signature() const {
    // In the order of the alternatives of `JavaArgument`, because the variant's index picks the
    // code.
    static constexpr const char* kTypeCodes[std::variant_size_v<JavaArgument>] = {"Ljava/lang/String;", "I", "D"};
    std::string text = "(";
    for (const JavaArgument& argument : arguments) text += kTypeCodes[argument.index()];
    return text + ")V";
}

void setJavaBridge(JavaBridge* bridge) {
    g_bridge = bridge;
}

bool callJava(const JavaCall& call) {
    JavaBridge* bridge = g_bridge;
    return bridge && bridge->callStatic(call);
}

}  // namespace engine
