#include "AppDelegate.h"

#include <algorithm>
#include <cmath>
#include <csignal>

#include "API/ICore.h"
#include "Boot/InitScene.h"
#include "ModuleInit.h"
#include "engine/audio/Audio.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace {

struct ScreenShape {
    engine::Size designSize;
    const char* layoutRoot;
};

/// Of two that are equally near, the earlier is taken.
constexpr ScreenShape kScreenShapes[] = {
    {{2436, 1125}, "iphonex/"}, {{2048, 1536}, "ipad/"}, {{2250, 1125}, "android/"}, {{1920, 1080}, "normal/"}};

constexpr float kFrameInterval = 1.f / 60;

double RatioOf(engine::Size size) {
    return size.width / size.height;
}

}  // namespace

AppDelegate& game::ApplicationInit() {
    std::signal(SIGPIPE, SIG_IGN);
    engine::log(engine::LogLevel::Debug, "main", "Tank Battle is starting");
    return engine::immortal<AppDelegate>();
}

engine::ContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    engine::Director& director = engine::director();
    if (!director.window()) {
        engine::WindowOptions options = windowOptions();
        options.title = "Tank Battle";
        director.setWindow(engine::Window::open(options));
        if (!director.window()) return false;
    }
    director.setFrameInterval(kFrameInterval);
    AdoptScreenShape(director.window()->frameSize());

    engine::files().appendSearchPath("res");
    director.replaceScene(InitScene::scene());
    InitScene::setInitComplatedFunc(onInitCompleted);
    return true;
}

void AppDelegate::AdoptScreenShape(engine::Size frame) {
    const ScreenShape& nearest = *std::ranges::min_element(kScreenShapes, {}, [frame](const ScreenShape& shape) {
        return std::abs(RatioOf(frame) - RatioOf(shape.designSize));
    });
    tcore::GetCore()->SetCSBRoot(nearest.layoutRoot);
    engine::director().setDesignSize(nearest.designSize);
}

void AppDelegate::onInitCompleted() {
    const std::string writable = engine::files().writableDirectory();
    engine::files().prependSearchPath(writable + "res");
    engine::files().appendSearchPath(writable);
    game::ModuleInit();
    g_core->PushEvent(EVENT_APPLICATION_LAUNCHED);
}

void AppDelegate::onEnterBackground() {
    engine::director().stopAnimation();
    engine::audio().pauseAll();
}

void AppDelegate::onEnterForeground() {
    engine::director().startAnimation();
    engine::audio().resumeAll();
}
