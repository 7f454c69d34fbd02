#pragma once

#include <jni.h>

#include <string>

#include "engine/io/JavaBridge.h"

namespace host {

/// Calls the static methods of the classes in the application's Java package.
class JniBridge final : public engine::JavaBridge {
public:
    void SetVm(JavaVM* vm) { m_vm = vm; }
    bool callStatic(const engine::JavaCall& call) override;

private:
    JavaVM* m_vm = nullptr;
};

/// In standard UTF-8, which JNI's own accessors do not give. Null is the empty text.
std::string FromJava(JNIEnv* env, jstring text);

}  // namespace host
