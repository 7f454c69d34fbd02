// A compiled layout, as the game reads it: parsed, and built into nodes in an offscreen window with the build's
// pictures, fonts, skeletons and particles on the search path.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/io/Files.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "tests/fuzz/Quiet.h"
#include "tests/support/Paths.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    engine::files().appendSearchPath((test::BuildDir() / "res").string() + "/");
    auto window = engine::Window::open({.width = 64, .height = 64, .offscreen = true});
    if (!window) std::abort();
    engine::director().setWindow(std::move(window));
    engine::director().setDesignSize({64, 64});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto root = engine::layoutFromText("fuzz.csb", text)) root->clone();
    engine::RefCounted::collect();
    return 0;
}
