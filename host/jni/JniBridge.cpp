#include "host/jni/JniBridge.h"

#include <vector>

namespace host {
namespace {

/// Deletes every local reference that is made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env) { env->PushLocalFrame(kCapacity); }
    ~LocalFrame() { m_env->PopLocalFrame(nullptr); }

private:
    static constexpr int kCapacity = 32;
    JNIEnv* m_env;
};

/// An exception of the Java side must not come out of whichever native call happens to be running.
bool Threw(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Through Java's decoder, which takes any bytes: texts come from servers, and JNI's own call accepts only its dialect.
jobject ToJava(JNIEnv* env, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (Threw(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    jobject result = env->NewObject(stringClass, constructor, bytes, env->NewStringUTF("UTF-8"));
    return Threw(env) ? nullptr : result;
}

jvalue ToJava(JNIEnv* env, const engine::JavaArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return {.l = ToJava(env, *text)};
    if (const auto* number = std::get_if<int>(&argument)) return {.i = *number};
    return {.d = std::get<double>(argument)};
}

}  // namespace

bool JniBridge::callStatic(const engine::JavaCall& call) {
    JNIEnv* env = nullptr;
    if (m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return false;
    const LocalFrame frame(env);

    jclass owner = env->FindClass((TANK_JAVA_PACKAGE_PATH + call.className).c_str());
    if (Threw(env)) return false;
    jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
    if (Threw(env)) return false;

    std::vector<jvalue> arguments;
    arguments.reserve(call.arguments.size());
    for (const auto& argument : call.arguments) arguments.push_back(ToJava(env, argument));
    env->CallStaticVoidMethodA(owner, method, arguments.data());
    return !Threw(env);
}

std::string FromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (Threw(env)) return {};
    std::string result(env->GetArrayLength(bytes), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace host
