/*
 * Shares pictures and links through the Java class TwitterSDK. SharePic() captures the screen to a
 * file behind a wait on the current layer; OnCaptured() then passes the file to Java and runs the
 * caller's callback.
 */
#include "Module/SDK/FacebookSDK.h"

#include <utility>

#include "API/ICore.h"
#include "engine/base/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/JavaBridge.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr const char* kJavaClass = "TwitterSDK";
constexpr const char* kShareText = "Very cool tank, wait for you to fight with it";
constexpr const char* kShareIcon = "res/icon1_152.png";

}  // namespace

bool FacebookSDK::Initialize(tcore::ICore*) {
    g_fbsdk = this;
    return true;
}

void FacebookSDK::SharePic(std::function<void()> onShared) {
    // The time in milliseconds keeps the names of successive captures apart.
    const std::string file = g_core->GetSDCardPath() + "share_" + std::to_string(engine::wallClockMs()) + ".png";
    // Only its own capture ends the wait, on the layer that it covers.
    engine::Ref<tcore::ISceneLayer> layer = g_core->GetCurrentSceneLayer();
    const int wait = layer->BeginOwnWait("");
    // The captured reference keeps the layer alive until its wait is ended, even if the scene has
    // changed by then. `this` is captured bare, so the module has to outlive the capture.
    engine::director().captureScreen(file, [this, file, layer, wait](bool saved) {
        layer->EndOwnWait(wait);
        OnCaptured(saved, file);
    });
    if (onShared) m_onShared = std::move(onShared);
}

void FacebookSDK::OnCaptured(bool saved, const std::string& file) {
    tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
    if (!saved) return layer->AlertBox("error", "cat screen error", {}, "OK");
    engine::callJava({kJavaClass, "sharePicToTwitter", {file, kShareText}});
    // Runs once the picture is handed to Java, without waiting for the user to post it. The member
    // is emptied first, so the callback may itself start another share.
    if (const auto onShared = std::exchange(m_onShared, nullptr)) onShared();
}

void FacebookSDK::ShareUrl(const char* url, int) {
    engine::callJava({kJavaClass, "shareUrlToTwitter", {url, engine::files().fullPath(kShareIcon), kShareText}});
}

}  // namespace game
