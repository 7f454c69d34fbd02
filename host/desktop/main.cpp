#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "API/LaunchSettings.h"
#include "AppDelegate.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/desktop/AddressOption.h"
#include "host/desktop/JavaStandIn.h"
#include "host/desktop/WindowSize.h"
#include "host/voice/VoiceClient.h"

namespace {

constexpr int kWrongUsage = 2;

struct Options {
    engine::WindowOptions window;
    std::filesystem::path data;
};

void DeclareOptions(CLI::App& app, Options& options) {
    tcore::LaunchSettings& launch = tcore::GetLaunchSettings();
    host::AddSizeOption(app, options.window.width, options.window.height);
    app.add_option("--data", options.data, "The game's folder; without it, tank-battle in the user's data folder")
        ->type_name("DIR");
    host::AddAddressOption(app, "--update-url", launch.updateUrl, "The update server")->default_str(launch.updateUrl);
    host::AddAddressOption(app, "--resource-url", launch.resourceUrl,
                           "The resource server; without it, the update server");
    app.add_option("--voice-app-id", launch.voiceAppId, "The game's id at the voice service");
}

void Play(const Options& options) {
    if (!options.data.empty()) engine::files().setWritableDirectory(absolute(options.data).string());
    engine::Application& application = game::ApplicationInit();
    const host::JavaStandIn java;
    host::VoiceClient::Install();
    if (!application.launch(options.window)) throw std::runtime_error("cannot open a window");
    application.run();
    engine::director().setWindow(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tank Battle, in a window.", "tank-battle");
    Options options;
    try {
        DeclareOptions(app, options);
        app.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "tank-battle: " << error.what() << '\n';
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "tank-battle: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
