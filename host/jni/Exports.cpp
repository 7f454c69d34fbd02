// Everything that libtankbattle.so exports.

#include <jni.h>

#include "API/LaunchSettings.h"
#include "API/Natives.h"
#include "AppDelegate.h"
#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "host/jni/JniBridge.h"
#include "host/voice/VoiceClient.h"

#define JOIN_SYMBOL(package, owner, method) Java_##package##_##owner##_##method
#define EXPAND_SYMBOL(package, owner, method) JOIN_SYMBOL(package, owner, method)
/// The head of a native method of a class in the application's main package.
#define NATIVE(result, owner, method) \
    extern "C" JNIEXPORT result JNICALL EXPAND_SYMBOL(TANK_JAVA_PACKAGE_SYMBOL, owner, method)

namespace {

using game::native::LoginProvider;

/// Java may call on any thread, and the game lives on one.
void Deliver(JNIEnv* env, jstring text, const std::function<void(const std::string&)>& receiver) {
    std::string value = host::FromJava(env, text);
    if (engine::isMainThread()) return receiver(value);
    engine::postToMainThread([receiver, value = std::move(value)] { receiver(value); });
}

void DeliverLogin(JNIEnv* env, jstring code, LoginProvider provider) {
    Deliver(env, code, [provider](const std::string& value) { game::native::OnLoginResponse(provider, value); });
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    auto& bridge = engine::immortal<host::JniBridge>();
    bridge.SetVm(vm);
    engine::setJavaBridge(&bridge);
    host::VoiceClient::Install();
    game::ApplicationInit();
    return JNI_VERSION_1_4;
}

NATIVE(void, MainActivity, setVersion)(JNIEnv* env, jobject, jstring version) {
    Deliver(env, version, game::native::SetVersion);
}

NATIVE(void, MainActivity, setSDCard)(JNIEnv* env, jobject, jstring path) {
    Deliver(env, path, game::native::SetSDCard);
}

NATIVE(void, MainActivity, setIdfa)(JNIEnv* env, jobject, jstring advertisingId) {
    Deliver(env, advertisingId, game::native::SetIdfa);
}

NATIVE(void, MainActivity, paySuccessed)(JNIEnv* env, jobject, jstring receipt) {
    Deliver(env, receipt, game::native::PaySuccessed);
}

NATIVE(void, QQSDK, onLoginResponse)(JNIEnv* env, jobject, jstring code) {
    DeliverLogin(env, code, LoginProvider::QQ);
}

NATIVE(void, GoogleSDK, onGoogleLoginResponse)(JNIEnv* env, jobject, jstring code) {
    DeliverLogin(env, code, LoginProvider::Google);
}

// The provider fixes this class's package.
extern "C" JNIEXPORT void JNICALL Java_cn_ostrevan_varlowen_wxapi_WXEntryActivity_onLoginResponse(JNIEnv* env, jobject,
                                                                                                  jstring code) {
    DeliverLogin(env, code, LoginProvider::WeChat);
}

// The application's renderer runs the engine. The thread that calls these is the game's main thread.

NATIVE(jboolean, GameRenderer, launch)
(JNIEnv* env, jobject, jstring packageRoot, jstring dataFolder, jstring updateUrl, jint width, jint height,
 jboolean offscreen) {
    engine::files().setPackageRoot(host::FromJava(env, packageRoot));
    engine::files().setWritableDirectory(host::FromJava(env, dataFolder));
    tcore::GetLaunchSettings().updateUrl = host::FromJava(env, updateUrl);
    return engine::Application::instance()->launch({.width = width, .height = height, .offscreen = offscreen != 0});
}

NATIVE(void, GameRenderer, render)(JNIEnv*, jobject) {
    engine::Application::instance()->frame();
}

/// Serves sockets, requests and timers without drawing.
NATIVE(void, GameRenderer, loop)(JNIEnv*, jobject) {
    engine::runPostedTasks();
    engine::Application::instance()->Loop();
}

NATIVE(void, GameRenderer, setInBackground)(JNIEnv*, jobject, jboolean inBackground) {
    engine::Application::instance()->setInBackground(inBackground != 0);
}
