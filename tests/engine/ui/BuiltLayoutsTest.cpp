/*
 * Loads the built form of each layout source and draws it once for each screen shape, failing on a
 * null result or an error in the log.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "tests/engine/Screen.h"
#include "tests/support/Paths.h"
#include "tests/support/ScreenShapes.h"

namespace {

namespace fs = std::filesystem;

TEST(BuiltLayouts, EveryLayoutLoadsAndDrawsInEveryShapeWithoutComplaint) {
    test::Screen screen;
    engine::setLogSink([](engine::LogLevel level, std::string_view, std::string_view text) {
        if (level == engine::LogLevel::Error) ADD_FAILURE() << text;
    });

    int loaded = 0;
    for (const auto& source : fs::directory_iterator(test::SourceDir() / "assets/layouts")) {
        if (source.path().extension() != ".xml") continue;
        const fs::path name = source.path().filename().replace_extension(".csb");
        // A layout built at the root serves all shapes; otherwise each shape has one in its own
        // folder.
        const bool atRoot = fs::exists(test::BuildDir() / "res" / name);
        for (const test::ScreenShape& shape : test::kScreenShapes) {
            const fs::path file = atRoot ? name : shape.folder / name;
            const auto root = engine::loadLayout(file.string());
            ASSERT_TRUE(root) << file;
            screen.Add(root);
            screen.Draw();
            root->removeFromParent();
            // Frees the removed tree before the next one is loaded.
            engine::RefCounted::collect();
            ++loaded;
        }
    }
    // Without this, a folder with no layouts would pass.
    EXPECT_GT(loaded, 0);
    engine::setLogSink({});
}

}  // namespace
