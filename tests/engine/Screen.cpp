/*
 * Gives a test a scene in an offscreen window and reads its pixels back. The constructor hands
 * window and scene to the shared director, Draw renders the scene and keeps a copy of the pixels,
 * and At reads that copy, so a change to the scene shows only after the next Draw.
 */
#include "tests/engine/Screen.h"

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "tests/support/Paths.h"

void engine::PrintTo(const Color& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

namespace test {
namespace {

// Alpha is not compared. For an expected 128, 125 matches and 124 does not.
MATCHER_P(IsNear, expected, "") {
    constexpr int kRounding = 3;
    return std::abs(arg.r - expected.r) <= kRounding && std::abs(arg.g - expected.g) <= kRounding &&
           std::abs(arg.b - expected.b) <= kRounding;
}

}  // namespace

Screen::Screen(int width, int height, float pixelScale) : m_pixelScale(pixelScale) {
    engine::files().appendSearchPath((BuildDir() / "res").string());
    auto window = engine::Window::open({.width = static_cast<int>(std::lround(width * pixelScale)),
                                        .height = static_cast<int>(std::lround(height * pixelScale)),
                                        .offscreen = true});
    if (!window) throw std::runtime_error("no offscreen window");
    engine::director().setWindow(std::move(window));
    engine::director().setDesignSize({width, height});
    m_root = engine::make<engine::Layer>();
    engine::director().replaceScene(m_root);
    engine::director().step();
}

Screen::~Screen() {
    // The nodes go first, so that what they let go of is destroyed while the window is still
    // there.
    m_root->removeAllChildren();
    engine::RefCounted::collect();
    engine::director().setWindow(nullptr);
}

void Screen::Draw() {
    engine::renderer().render(*m_root, engine::windowSize(), engine::director().window()->frameSize());
    m_pixels = engine::renderer().capture();
}

engine::Color Screen::At(float x, float y) const {
    // Image rows count from the top, so y is turned over: in a window of 200 at scale 1, y = 35 is
    // row 200 - 1 - 35 = 164.
    return m_pixels.at(static_cast<int>(x * m_pixelScale), m_pixels.height() - 1 - static_cast<int>(y * m_pixelScale));
}

testing::Matcher<engine::Color> LooksLike(engine::Color expected) {
    return IsNear(expected);
}

}  // namespace test
