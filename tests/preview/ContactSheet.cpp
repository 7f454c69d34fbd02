// tank-preview: draws skeletons, particle systems and maps through the engine, for whoever makes them.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/TileMap.h"

namespace {

using namespace engine;

constexpr int kWrongUsage = 2;
constexpr int kSheetWidth = 1600;
// The cells of a row take these in turn, so that both dark and light pictures stand out somewhere.
constexpr Color kBackgrounds[] = {{0x33, 0x40, 0x6B}, {0xD9, 0xBC, 0x82}};

struct Options {
    std::string output;
    std::vector<std::string> resources;
    std::string animation;
    std::string skin;
    int frames = 8;
    // 0 means that each row gets a scale that fits.
    float zoom = 0;
};

/// A resource at several moments, and the part of its space that shows it.
struct Row {
    std::vector<Ref<Node>> frames;
    Rect area;
};

// Makes one row for each animation, or only for the one asked for. The result is empty when the
// skeleton does not load or no animation has that name, which WriteSheet reports.
std::vector<Row> SkeletonRows(const std::string& name, const Options& options) {
    const Ref<Skeleton> model = Skeleton::load(name);
    if (!model) return {};
    std::vector<Row> rows;
    for (const SkeletonData::Animation& animation : model->data().animations) {
        if (!options.animation.empty() && animation.name != options.animation) continue;
        Row& row = rows.emplace_back();
        for (int frame = 0; frame < options.frames; ++frame) {
            // Each frame needs a skeleton of its own, as all of them are drawn at once, each in
            // its own pose.
            const Ref<Skeleton> skeleton = Skeleton::load(name);
            skeleton->setSkin(options.skin);
            skeleton->play(0, animation.name, false);
            // Takes the middle of equal parts: 8 frames of a 2 s animation are at 0.125, 0.375 and
            // so on to 1.875 s.
            skeleton->advance(animation.duration * (static_cast<float>(frame) + 0.5f) /
                              static_cast<float>(options.frames));
            // The area covers the poses of all frames, so they share one scale and the model does
            // not jump between cells.
            row.area = row.area.unionWith(skeleton->poseBounds());
            row.frames.emplace_back(skeleton);
        }
    }
    return rows;
}

std::vector<Row> ParticleRows(const std::string& file, const Options& options) {
    constexpr int kStepsPerFrame = 6;
    constexpr float kStepSeconds = 1.f / 60;
    // A fixed square of 300 round the origin, where the system stands.
    Row row{{}, {{-150, -150}, {300, 300}}};
    for (int frame = 1; frame <= options.frames; ++frame) {
        const Ref<ParticleSystem> system = ParticleSystem::load(file);
        if (!system) return {};
        // Each frame starts a new system and runs it from the beginning in steps of a 60th of a
        // second: frame 1 shows 0.1 s, frame 8 shows 0.8 s.
        for (int step = 0; step < frame * kStepsPerFrame; ++step) system->advance(kStepSeconds);
        // A trail lives in the space above its system's parent.
        const auto carrier = make<Node>();
        carrier->addChild(system);
        // AddRow scales and moves the outermost node, so the space that holds the trail goes with
        // it.
        row.frames.emplace_back(make<Node>())->addChild(carrier);
    }
    return {row};
}

// A name with neither ending is taken for a skeleton. A map does not move, so its row has a single
// frame.
std::vector<Row> RowsOf(const std::string& resource, const Options& options) {
    if (resource.ends_with(".plist")) return ParticleRows(resource, options);
    if (!resource.ends_with(".tmx")) return SkeletonRows(resource, options);
    const Ref<TileMap> map = TileMap::load(resource);
    if (!map) return {};
    return {Row{{map}, map->bounds()}};
}

/// Puts the row on top of those that the sheet has, which grows by it.
void AddRow(Node& sheet, const Row& row, float zoom) {
    // The row must have a frame, which the range of --frames sees to. 8 frames give cells 200
    // wide.
    const float width = kSheetWidth / static_cast<float>(row.frames.size());
    // Without a zoom, a row is made smaller but never larger. An area of 400 by 300 in a cell 200
    // wide gets the scale 0.5, and the cell a height of 150.
    const float scale = zoom > 0 ? zoom : std::min(1.f, width / std::max(row.area.size.width, row.area.size.height));
    const Size cellSize{width, std::ceil(std::clamp(row.area.size.height * scale, 1.f, width))};
    for (std::size_t i = 0; i < row.frames.size(); ++i) {
        const auto cell = make<ColorLayer>(kBackgrounds[i % std::size(kBackgrounds)]);
        cell->setSize(cellSize);
        cell->setPosition({width * static_cast<float>(i), sheet.size().height});
        // A fixed zoom can make a frame larger than its cell, whose height stops at its width.
        // Clipping keeps it off its neighbours.
        cell->setClipsChildren(true);
        row.frames[i]->setScale(scale);
        // Brings the middle of the scaled area to the middle of the cell, wherever the resource
        // has its origin.
        row.frames[i]->setPosition(cellSize.centre() - row.area.centre() * scale);
        cell->addChild(row.frames[i]);
        sheet.addChild(cell);
    }
    sheet.setSize({kSheetWidth, sheet.size().height + cellSize.height});
}

bool WriteSheet(const Options& options) {
    files().appendSearchPath("res");
    std::vector<Row> rows;
    for (const std::string& resource : options.resources) {
        const std::vector<Row> own = RowsOf(resource, options);
        // One resource without a picture fails the whole sheet, before a window is opened.
        if (own.empty()) {
            std::cerr << "tank-preview: nothing to show of " << resource << '\n';
            return false;
        }
        rows.insert(rows.end(), own.begin(), own.end());
    }
    const auto sheet = make<Node>();
    // Each row goes above the earlier ones, so they are added from last to first, and the first
    // one given ends at the top.
    std::for_each(rows.rbegin(), rows.rend(), [&](const Row& row) { AddRow(*sheet, row, options.zoom); });

    // Opened only now, as its height is that of the finished sheet.
    const auto window =
        Window::open({.width = kSheetWidth, .height = static_cast<int>(sheet->size().height), .offscreen = true});
    if (!window) return false;
    renderer().render(*sheet, sheet->size(), window->frameSize());
    return renderer().capture().savePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws a row of frames for each animation, in the order given.", "tank-preview");
    Options options;
    try {
        app.add_option("output", options.output, "The PNG to write")->required();
        app.add_option("resources", options.resources, "Skeleton names, .plist and .tmx files under res/")->required();
        app.add_option("--animation", options.animation, "Only this animation");
        app.add_option("--skin", options.skin, "The skin of the skeletons");
        app.add_option("--frames", options.frames, "Frames in a row")->check(CLI::Range(1, 32));
        app.add_option("--zoom", options.zoom, "A fixed scale in place of one that fits");
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::Error& error) {
        std::cerr << "tank-preview: " << error.what() << '\n';
        return kWrongUsage;
    }
    return WriteSheet(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
