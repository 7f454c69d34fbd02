/*
 * Measures what frames of a busy, moving scene cost, drawn in an offscreen window.
 * MeasureEngineScene sets up the window and the search path, has BuildScene fill a tile map with
 * tanks and bullets, and hands DrawFrame to TimeFrames. Each DrawFrame advances the scene, then
 * lets DrawScene render it, and adds up the processor time of both. Window, scene and renderer are
 * shared through the engine's global accessors, so the setup has to come first.
 */
#include "bench/EngineScene.h"

#include <random>
#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TileMap.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kTanks = 40;
constexpr int kBullets = 300;
constexpr int kAboveTheMap = 100;
/// Where the tanks and bullets roam: the part of the map that stays on screen.
constexpr Rect kArena{{500, 500}, {1600, 800}};

constexpr char kTankAtlas[] = "hull 0 0 128 104 -64 -52 128 104\ngun 0 104 112 64 -32 -32 112 64\n";
// Both timelines end at the angle where they began, as 360 degrees is 0 again, so the looped
// animation does not jump.
constexpr char kTankSkeleton[] = R"({
    "bones": [{"name": "body"}, {"name": "muzzle", "parent": "body"}],
    "slots": [{"name": "hull", "bone": "body", "picture": "hull"}, {"name": "gun", "bone": "muzzle", "picture": "gun"}],
    "skins": [],
    "animations": [{"name": "move", "duration": 4, "timelines": [
        {"bone": "body", "property": "rotation", "keys": [[0, 0], [4, 360]]},
        {"bone": "muzzle", "property": "rotation", "keys": [[0, 0], [2, -200], [4, 0]]}]}]})";

Ref<Texture> Translucent(int width, int height) {
    return make<Texture>(Image(width, height, {40, 160, 200, 220}));
}

/// Fills a map with things that move.
class Crowd {
public:
    explicit Crowd(Node& map) : m_map(map) {}

    void AddTank(int number) {
        const auto tank = make<Node>();
        const auto skeleton = make<Skeleton>(m_tankData, m_tankPicture);
        skeleton->play(0, "move", true);
        // Starts each tank up to a second into its animation, so that they do not all turn in
        // step.
        skeleton->advance(Chance());
        tank->addChild(skeleton);
        for (const int height : {70, 86}) {
            const auto bar = make<ProgressTimer>(m_barPicture);
            bar->setKind(ProgressTimer::Kind::Bar);
            bar->setChangeRate({1, 0});
            bar->setPosition({0, height});
            // The bar starts between 1 and 2, so it is never quite empty, and fills to 100.
            bar->runAction(action::repeatForever(action::progressFromTo(1 + Chance(), 100, 20)));
            tank->addChild(bar);
        }
        // The number makes each name a different text.
        const auto name = make<Label>("Commander " + std::to_string(number));
        name->setOutline(kBlack, 2);
        name->setPosition({0, 110});
        tank->addChild(name);
        Roam(tank);
    }

    void AddBullet() {
        const auto bullet = make<Sprite>(m_bulletPicture);
        bullet->setRotation(360 * Chance());
        Roam(bullet);
    }

private:
    float Chance() { return std::uniform_real_distribution<float>()(m_random); }
    // Shares of 0.5 and 0.25 give 500 + 800 = 1300 across and 500 + 200 = 700 up.
    Vec2 AnyPlace() { return kArena.origin + Vec2{kArena.size.width * Chance(), kArena.size.height * Chance()}; }

    void Roam(Node* node) {
        // The position must be set before the actions are built, because the way back reads it as
        // its target. Each round thus ends where it began and repeats without a jump.
        node->setPosition(AnyPlace());
        node->runAction(action::repeatForever(
            action::sequence({action::moveTo(20, AnyPlace()), action::moveTo(20, node->position())})));
        m_map.addChild(node, kAboveTheMap);
    }

    Node& m_map;
    // The fixed seed gives the same crowd on each run of a build. All draws share this generator,
    // so adding one or changing their order moves everything that follows.
    std::mt19937 m_random{1};
    std::shared_ptr<const SkeletonData> m_tankData =
        std::make_shared<SkeletonData>(SkeletonData::parse("tank", kTankSkeleton, kTankAtlas).value());
    // Holds both regions of the atlas: the hull is 104 high and the gun below it 64, together 168.
    Ref<Texture> m_tankPicture = Translucent(128, 168);
    Ref<Texture> m_barPicture = Translucent(110, 12);
    Ref<Texture> m_bulletPicture = Translucent(48, 24);
};

Ref<Node> BuildScene(int crowding) {
    const auto map = TileMap::load("map/1.tmx");
    if (!map) throw std::runtime_error("the resources are not built");
    // Brings the middle of the arena, (1300, 900), to the middle of the window.
    map->setPosition(windowSize().centre() - kArena.centre());
    // The two moves cancel out, so the map sways without drifting away.
    map->runAction(
        action::repeatForever(action::sequence({action::moveBy(2, {90, 20}), action::moveBy(2, {-90, -20})})));
    Crowd crowd(*map);
    for (int tank = 0; tank < kTanks * crowding; ++tank) crowd.AddTank(tank);
    for (int bullet = 0; bullet < kBullets * crowding; ++bullet) crowd.AddBullet();

    const auto scene = make<Layer>();
    scene->addChild(map);
    return scene;
}

FrameCost DrawFrame() {
    const double start = NowMs();
    director().step();
    RefCounted::collect();
    const double stepMs = NowMs() - start;
    // DrawScene starts a clock of its own, so the step above is added to its cost and not counted
    // twice.
    FrameCost cost = DrawScene();
    cost.cpuMs += stepMs;
    return cost;
}

}  // namespace

// Needs a window and a running scene in the director, as both are dereferenced unchecked.
FrameCost DrawScene() {
    Window& window = *director().window();
    const double start = NowMs();
    renderer().render(*director().runningScene(), windowSize(), window.frameSize());
    const FrameStatistics& statistics = renderer().statistics();
    // Driver time is in seconds and is taken off: 5 ms of rendering with 0.002 s in the driver
    // cost 3 ms. The clock is read before present and finish, which keeps their waiting out of the
    // result.
    const FrameCost cost{NowMs() - start - 1000 * statistics.driverSeconds, statistics.drawCalls};
    window.present();
    renderer().finish();
    return cost;
}

Run MeasureEngineScene(int crowding) {
    auto window = Window::open({.width = kScreenWidth, .height = kScreenHeight, .offscreen = true});
    if (!window) throw std::runtime_error("there is no window to draw in");
    // DrawScene fetches the window from the director, not from here.
    director().setWindow(std::move(window));
    director().setDesignSize({kScreenWidth, kScreenHeight});
    files().appendSearchPath("res");
    // Comes after the steps above because BuildScene asks for the window size and loads the map
    // through the search path.
    director().replaceScene(BuildScene(crowding));
    return TimeFrames(DrawFrame);
}

}  // namespace bench
