#include "tests/drive/GameRun.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <thread>

#include "API/ICore.h"
#include "API/ISceneLayer.h"
#include "API/LaunchSettings.h"
#include "AppDelegate.h"
#include "Module/Interface/IGameData.h"
#include "Module/Interface/IUILogin.h"
#include "Public/MultiSys.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "host/voice/VoiceClient.h"
#include "server/Server.h"
#include "server/web/WebFaults.h"
#include "tests/drive/TakeDown.h"

namespace drive {
namespace {

struct CheckLog {
    std::mutex mutex;
    std::vector<std::string> lines;
};

void RecordFailedCheck(const char* file, int line, const char* function, const char* message) {
    std::ostringstream text;
    text << std::filesystem::path(file).filename().string() << ':' << line << ": " << function << ": " << message;
    auto& log = engine::immortal<CheckLog>();
    const std::lock_guard lock(log.mutex);
    log.lines.push_back(text.str());
}

std::string ReadyScene() {
    const tcore::ISceneLayer* layer = tcore::GetCore()->GetCurrentSceneLayer();
    const bool ready = layer && layer->isRunning() && !layer->IsLoading() && !engine::director().isSwitchingScene();
    return ready ? layer->GetSceneName() : "";
}

/// A server of another process tells the time by the system's clock, unless it keeps to the game's.
std::chrono::microseconds StartTime(const RunOptions& options) {
    const bool steppedServer = options.updateUrl.empty() || options.serverKeepsGameTime;
    if (steppedServer) return test::SteppedClock::kDefaultStart + options.later;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

GameRun::GameRun(const RunOptions& options)
    : m_clock(StartTime(options)),
      m_data(options.data.empty() ? m_temporary.Path() : absolute(options.data)),
      m_hasOwnServer(options.updateUrl.empty()),
      m_paced(!m_hasOwnServer && !options.serverKeepsGameTime),
      m_serverOptions(options.server),
      m_pump(options.pump),
      m_driver(game::ApplicationInit(), m_clock,
               {.readyScene = ReadyScene, .pump = [this] { Pump(); }, .heldWork = [this] { return HeldWork(); }}),
      m_heldWork(options.heldWork) {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    {
        auto& log = engine::immortal<CheckLog>();
        const std::lock_guard lock(log.mutex);
        log.lines.clear();  // of an earlier run in this process
    }
    tlib::SetCheckHook(RecordFailedCheck);
    engine::files().setPackageRoot(test::BuildDir().string());
    engine::files().setWritableDirectory(m_data.string());

    m_serverOptions.resources = test::BuildDir() / "res";
    m_serverOptions.data = m_data / "server";
    if (m_hasOwnServer) StartServer();
    std::string& updateUrl = tcore::GetLaunchSettings().updateUrl;
    updateUrl = m_server ? m_server->UpdateUrl() : options.updateUrl;
    if (m_server && options.route) updateUrl = options.route(updateUrl);
    if (!updateUrl.ends_with('/')) updateUrl += '/';
    m_java.emplace();
    host::VoiceClient::Install();

    // The delegate, rather than whichever application was made last, which a case without the game may have ended.
    if (!game::ApplicationInit().launch({.width = options.width, .height = options.height, .offscreen = true})) {
        throw std::runtime_error("the game could not be launched");
    }
}

GameRun::~GameRun() {
    // While the servers still answer, so that transfers under way end.
    EndTheGame();
    engine::director().setWindow(nullptr);
}

std::vector<std::string> GameRun::FailedChecks() const {
    auto& log = engine::immortal<CheckLog>();
    const std::lock_guard lock(log.mutex);
    return log.lines;
}

void GameRun::StartServer() {
    m_server = std::make_unique<server::Server>(m_serverOptions);
    m_serverOptions.port = m_server->Port();
}

void GameRun::StopServer() {
    m_server.reset();
}

void GameRun::RestartServer() {
    m_server.reset();
    StartServer();
}

int GameRun::HeldWork() const {
    // Each answer that the server's faults hold back keeps the game's request and the engine's transfer pending.
    constexpr int kJobsPerAnswer = 2;
    const int ownServer = m_server ? kJobsPerAnswer * m_server->Faults().Held() : 0;
    return ownServer + (m_heldWork ? m_heldWork() : 0);
}

void GameRun::Pump() {
    NoteTokens();
    if (m_server) m_server->Pump();
    if (m_pump) m_pump();
    if (!m_paced) return;
    const std::chrono::microseconds gameTime(m_clock.microseconds());
    std::this_thread::sleep_until(std::chrono::system_clock::time_point(gameTime));
}

void GameRun::NoteTokens() {
    // Only those of the practice server's form: a spoiled reply may hand the game a text such as "-1" for a token,
    // which is no secret, and which the game's resources hold by chance.
    const auto note = [this](const std::string& token) {
        constexpr std::size_t kTokenLength = 32;
        if (token.size() == kTokenLength &&
            std::ranges::all_of(token, [](unsigned char c) { return std::isxdigit(c) != 0; }))
            m_tokens.insert(token);
    };
    if (g_gamedata) note(g_gamedata->GetAccountInfo().token.c_str());
    std::string sealed = engine::settings().text(game::kLoginTokenSetting);
    if (sealed == m_sealedLoginToken) return;
    m_sealedLoginToken = std::move(sealed);
    if (m_sealedLoginToken.empty()) return;
    note(engine::settings().secret(game::kLoginTokenSetting));
}

}  // namespace drive
