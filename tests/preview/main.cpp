// tank-layout: draws a built layout through the engine, for whoever is writing it to look at.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "tests/support/ScreenShapes.h"

namespace {

constexpr int kWrongUsage = 2;
constexpr engine::Color kBehind{0x3A, 0x41, 0x5C};
// Scales the picture's frame and not the design size: a shape 1000 wide is laid out at 1000 and
// drawn 400 pixels wide.
constexpr float kSheetScale = 0.4f;
constexpr int kSheetGap = 8;

struct Options {
    std::string layout;
    std::string file;
    std::vector<int> size;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

float Ratio(engine::Size size) {
    return size.width / size.height;
}

// Compares proportions, not pixels: a frame of 800x400 gets the shape whose ratio is closest to 2,
// however large that shape is. On a tie the earlier shape wins.
const test::ScreenShape& NearestShape(engine::Size frame) {
    return *std::ranges::min_element(test::kScreenShapes, {}, [frame](const test::ScreenShape& shape) {
        return std::abs(Ratio(shape.size) - Ratio(frame));
    });
}

engine::Node& Find(engine::Node& root, const std::string& path) {
    engine::Node* node = root.find(path);
    if (!node) throw std::runtime_error("the layout has no widget " + path);
    return *node;
}

// Shifts the node by the distance between two centres: with its bounds centred at (200, 100) and
// its parent at (500, 300), it moves by (300, 200). The node must already have a parent.
void Centre(engine::Node& node) {
    node.setPosition(node.position() + node.parent()->size().centre() - node.bounds().centre());
}

// A layout at the root of the resources wins over one in the shape's folder: "shop" is looked for
// as shop.csb, and otherwise loaded from shop.csb inside shape.folder.
engine::Ref<engine::Node> MakeScene(const Options& options, const test::ScreenShape& shape) {
    const std::string atRoot = options.layout + ".csb";
    const auto root = engine::loadLayout(engine::files().exists(atRoot) ? atRoot : shape.folder + ("/" + atRoot));
    if (!root) throw std::runtime_error("cannot load the layout " + options.layout);

    const auto scene = engine::make<engine::ColorLayer>(kBehind);
    scene->addChild(root);
    Centre(*root);
    // Hiding comes first, so a path given to both options ends up visible.
    for (const std::string& path : options.hidden) Find(*root, path).setVisible(false);
    for (const std::string& path : options.shown) {
        engine::Node& node = Find(*root, path);
        node.setVisible(true);
        // A template is known by lying wholly off the screen. The test uses world bounds, so the
        // root has to be centred before it.
        const bool isTemplate = !node.worldBounds().intersects({{}, shape.size});
        if (isTemplate) Centre(node);
    }
    return scene;
}

engine::Image Draw(const Options& options, const test::ScreenShape& shape, engine::Size frame) {
    engine::Director& director = engine::director();
    // The casts cut off fractions, so a side of 454.4 becomes 454. The render below therefore asks
    // the window for its size instead of using `frame`.
    auto window = engine::Window::open(
        {.width = static_cast<int>(frame.width), .height = static_cast<int>(frame.height), .offscreen = true});
    if (!window) throw std::runtime_error("cannot draw");
    director.setWindow(std::move(window));
    director.setDesignSize(shape.size);
    director.replaceScene(MakeScene(options, shape));
    director.step();
    engine::renderer().render(*director.runningScene(), shape.size, director.window()->frameSize());
    engine::Image picture = engine::renderer().capture();
    director.setWindow(nullptr);
    return picture;
}

/// The four shapes at one scale, two by two.
engine::Image DrawSheet(const Options& options) {
    std::vector<engine::Image> pictures;
    pictures.reserve(std::size(test::kScreenShapes));
    for (const test::ScreenShape& shape : test::kScreenShapes) {
        pictures.push_back(Draw(options, shape, {shape.size.width * kSheetScale, shape.size.height * kSheetScale}));
    }
    // Pictures 0 and 2 form the left column: widths of 400 and 300 put the second column at 408.
    const int secondColumn = std::max(pictures[0].width(), pictures[2].width()) + kSheetGap;
    const int secondRow = std::max(pictures[0].height(), pictures[1].height()) + kSheetGap;
    engine::Image sheet(secondColumn + std::max(pictures[1].width(), pictures[3].width()),
                        secondRow + std::max(pictures[2].height(), pictures[3].height()), engine::Color{});
    for (int index = 0; const engine::Image& picture : pictures) {
        for (int y = 0; y < picture.height(); ++y) {
            // Copies one row. Picture 1 goes to (secondColumn, y) and picture 3 to (secondColumn,
            // secondRow + y); what no picture covers keeps the sheet's first colour.
            std::copy_n(&picture.at(0, y), picture.width(),
                        &sheet.at(index % 2 * secondColumn, index / 2 * secondRow + y));
        }
        ++index;
    }
    return sheet;
}

void DeclareOptions(CLI::App& app, Options& options) {
    app.add_option("layout", options.layout, "The layout's name, without folder and extension")->required();
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("--size", options.size, "Draws only the shape nearest to this size, at this size")
        ->type_name("WxH")
        ->delimiter('x')
        ->allow_extra_args(false)
        ->check(CLI::Range(1, engine::Image::kMaxSide));
    // One value per occurrence keeps --show from swallowing the layout and file names after it;
    // several widgets need the option repeated.
    app.add_option("--show", options.shown, "Shows a hidden widget or a template")
        ->type_name("PATH")
        ->allow_extra_args(false);
    app.add_option("--hide", options.hidden, "Hides a widget")->type_name("PATH")->allow_extra_args(false);
}

engine::Image DrawAsAsked(const Options& options) {
    if (options.size.empty()) return DrawSheet(options);
    // Parsing checks the range of the numbers but not how many there are, so a lone "800" arrives
    // here. A ValidationError is a ParseError and thus ends with kWrongUsage.
    if (options.size.size() != 2) throw CLI::ValidationError("--size", "expected WxH");
    const engine::Size frame{options.size[0], options.size[1]};
    return Draw(options, NearestShape(frame), frame);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws a layout in the four screen shapes.", "tank-layout");
    Options options;
    // The handlers go from narrow to wide: Success is a ParseError, and that is a std::exception,
    // so another order would report --help as wrong usage.
    try {
        DeclareOptions(app, options);
        app.parse(argc, argv);
        engine::files().appendSearchPath("res");
        return DrawAsAsked(options).savePng(options.file) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tank-layout: " << error.what() << '\n';
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "tank-layout: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
