// A program of its own, because it replaces the global allocation functions to count what a frame allocates.

#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "tests/support/Paths.h"
#include "tests/support/SteppedClock.h"

namespace {

/// Only the main thread is watched: the audio device, the log and the loaders have threads of their own.
thread_local bool t_counting = false;
std::atomic<int> g_allocations{0};

/// Where the first counted allocation came from, written out when the test fails.
constexpr int kTraceDepth = 24;
void* g_firstTrace[kTraceDepth];
int g_firstTraceDepth = 0;

void Count() {
    if (t_counting && g_allocations.fetch_add(1) == 0) {
        t_counting = false;  // `backtrace` may allocate on its first call
        g_firstTraceDepth = backtrace(g_firstTrace, kTraceDepth);
        t_counting = true;
    }
}

void* Allocate(std::size_t size) noexcept {
    Count();
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    Count();
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form, since a sanitizer's own would otherwise be paired with these.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

namespace {

using namespace engine;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kTanks = 40;
constexpr int kSprites = 300;
constexpr int kAboveTheMap = 100;
constexpr auto kFrame = std::chrono::microseconds(16'667);
/// Long enough for every pool, cache and atlas page to have grown to what the scene needs.
constexpr int kSettlingFrames = 240;
/// Longer than every cycle of the scene's actions and animations, so that each restarts while counted.
constexpr int kCountedFrames = 300;
constexpr float kLeg = 1.5f;
/// The kit's sheet fills the screen; made smaller, it leaves the map in sight.
constexpr float kWidgetScale = 0.4f;
constexpr Rect kArena{{300, 200}, {1300, 700}};

/// What a battle shows, without the game: the map, tanks with names and bars, bullets, smoke and the kit's widgets.
class SteadyScene {
public:
    Ref<Node> Build() {
        const auto map = TileMap::load("map/1.tmx");
        if (!map) return nullptr;
        map->runAction(action::repeatForever(
            action::sequence({action::moveBy(kLeg, {60, 20}), action::moveBy(kLeg, {-60, -20})})));
        for (int tank = 0; tank < kTanks; ++tank) AddTank(*map, tank);
        for (int sprite = 0; sprite < kSprites; ++sprite) AddSprite(*map);
        for (const char* smoke : {"particle/trail_smoke.plist", "particle/buff_burn.plist"}) {
            const auto particles = ParticleSystem::load(smoke);
            if (!particles) return nullptr;
            Roam(*map, particles);
        }

        const auto scene = make<Layer>();
        scene->addChild(map);
        const auto widgets = loadLayout("normal/kit_sheet.csb");
        if (!widgets) return nullptr;
        widgets->setScale(kWidgetScale);
        widgets->setPosition({kWidth * (1 - kWidgetScale), kHeight * (1 - kWidgetScale)});
        scene->addChild(widgets);
        const auto clock = ProgressTimer::load("ui/kit/glow.png");
        if (!clock) return nullptr;
        clock->setPosition({kWidth - 200, 200});
        clock->runAction(action::repeatForever(action::progressFromTo(kLeg, 0, 100)));
        scene->addChild(clock);
        // Touch dispatch has listeners to ask even when nothing touches them.
        const auto listener = make<TouchListener>();
        listener->onTouch = [](TouchPhase, const Touch&) {};
        scene->addListener(listener);
        return scene;
    }

private:
    float Chance() { return std::uniform_real_distribution<float>()(m_random); }
    Vec2 AnyPlace() { return kArena.origin + Vec2{kArena.size.width * Chance(), kArena.size.height * Chance()}; }

    void AddTank(Node& map, int number) {
        const auto tank = make<Node>();
        const auto skeleton = Skeleton::load(number % 2 ? "spine/tank/bulldog_1" : "spine/tank/bulldog_4");
        ASSERT_TRUE(skeleton);
        skeleton->play(0, "move", true);
        skeleton->play(1, "fire", true);
        tank->addChild(skeleton);
        for (const char* bar : {"ui/kit/bar_ally.png", "ui/kit/bar_good.png"}) {
            const auto timer = ProgressTimer::loadBar(bar);
            ASSERT_TRUE(timer);
            timer->setPosition({0, tank->children().size() * 16.f + 60});
            timer->runAction(action::repeatForever(action::progressFromTo(kLeg + Chance(), 100, 20)));
            tank->addChild(timer);
        }
        const auto name = make<Label>("Commander " + std::to_string(number));
        name->setOutline(kBlack, 2);
        name->setPosition({0, 110});
        tank->addChild(name);
        Roam(map, tank);
    }  // NOLINT(clang-analyzer-unix.Malloc): what nobody holds is freed at the end of the frame

    void AddSprite(Node& map) {
        const auto sprite = Sprite::load("ui/kit/dot.png");
        ASSERT_TRUE(sprite);
        sprite->setRotation(360 * Chance());
        sprite->runAction(action::repeatForever(
            action::spawn({action::rotateBy(kLeg, 90),
                           action::sequence({action::fadeTo(kLeg / 2, 120), action::fadeIn(kLeg / 2)})})));
        Roam(map, sprite);
    }

    void Roam(Node& map, Node* node) {
        node->setPosition(AnyPlace());
        node->runAction(action::repeatForever(action::sequence(
            {action::moveTo(kLeg, AnyPlace()), action::moveTo(kLeg, node->position()), action::call([] {})})));
        map.addChild(node, kAboveTheMap);
    }

    std::mt19937 m_random{1};
};

class SteadyApplication final : public Application {
public:
    Ref<Node> scene;

private:
    bool onLaunch() override {
        auto window = Window::open({.width = kWidth, .height = kHeight, .offscreen = true});
        if (!window) return false;
        director().setWindow(std::move(window));
        director().setDesignSize({kWidth, kHeight});
        scene = SteadyScene().Build();
        if (!scene) return false;
        director().replaceScene(scene);
        return true;
    }
};

std::string FirstAllocation() {
    if (g_firstTraceDepth == 0) return "";
    // Written by the C library, which allocates nothing for it; addr2line turns the addresses into lines.
    std::fflush(stdout);
    backtrace_symbols_fd(g_firstTrace, g_firstTraceDepth, STDOUT_FILENO);
    return "the first allocation's stack is printed above";
}

TEST(SteadyFrame, AllocatesNothing) {
    test::SteppedClock clock;
    files().appendSearchPath((test::BuildDir() / "res").string());
    SteadyApplication application;
    ASSERT_TRUE(application.launch({.width = kWidth, .height = kHeight, .offscreen = true}));
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        clock.Advance(kFrame);
        application.frame();
    }
    ASSERT_GT(renderer().statistics().drawCalls, 0);

    t_counting = true;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        clock.Advance(kFrame);
        application.frame();
    }
    t_counting = false;
    EXPECT_EQ(g_allocations, 0) << "allocations in " << kCountedFrames << " frames; " << FirstAllocation();

    application.scene->removeAllChildren();
    director().setWindow(nullptr);
}

}  // namespace
