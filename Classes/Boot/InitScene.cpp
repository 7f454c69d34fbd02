#include "Boot/InitScene.h"

#include "API/LaunchSettings.h"
#include "Boot/AlertController.h"
#include "Boot/CheckUpdate.h"
#include "Boot/DynamicUpdate.h"
#include "Public/Tools.h"
#include "engine/base/Immortal.h"
#include "engine/io/Archive.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kExtractedKey = "resInited";
constexpr float kBarY = 150;
constexpr float kStatusFontSize = 30;
/// The inside of the bar. A longer status, such as one with an address, is set smaller.
constexpr engine::Size kStatusBox{1440, 48};
constexpr float kPollSeconds = 1.f / 3;
constexpr int kPollAction = 1;
constexpr int kDotCycle = 6;
constexpr const char* kManifestError = "Update resource error";

struct BootState {
    std::function<void()> onCompleted;
    /// Keeps the layer alive for its callbacks and its thread until the boot is complete.
    engine::Ref<InitScene> layer;
};

BootState& State() {
    return engine::immortal<BootState>();
}

bool ExtractPackagedResources() {
    const std::string folder = engine::files().writableDirectory();
    const std::string copy = folder + "init.zip";
    const auto archive = engine::files().read("res/init.zip");
    return archive && !archive->empty() && engine::writeFile(copy, *archive) && engine::extractZip(copy, folder);
}

const char* OutcomeText(eUpdateError code) {
    switch (code) {
        case eUpdate_Success: return " downloaded.";
        case eUpdate_Md5Error: return " md5 check error, retry!!!!";
        case eUpdate_DownloadError: return " download error, retry!!!!";
        case eUpdate_SaveError: return " cannot save, disk error!!!!";
        default: return nullptr;
    }
}

}  // namespace

engine::Ref<engine::Node> InitScene::scene() {
    const auto root = engine::make<engine::Layer>();
    root->addChild(engine::make<InitScene>());
    return root;
}

void InitScene::shutdown() {
    State() = {};
    CheckUpdate::destroyInstance();
    DynamicUpdate::destroyInstance();
    AlertController::destroyInstance();
}

void InitScene::setInitComplatedFunc(std::function<void()> onCompleted) {
    State().onCompleted = std::move(onCompleted);
}

InitScene::InitScene()
    : m_bar(engine::ProgressTimer::loadBar("img_loading.png")),
      m_status(engine::make<engine::Label>("", kStatusFontSize)) {
    m_status->setColor(engine::kBlack);
    m_status->setBox(kStatusBox);
    m_status->setWrapping(false);
    m_status->setShrinksToFit(true);
    m_status->setAlignment(engine::HAlign::Centre, engine::VAlign::Centre);

    const engine::Vec2 barCentre{size().width / 2, kBarY};
    addChild(engine::make<engine::ColorLayer>(engine::kWhite));
    Place(engine::Sprite::load("logo.png"), "img_logo", size().centre());
    Place(engine::Sprite::load("img_loading_bg.png"), "img_loading_bg", barCentre);
    Place(m_bar, "bar_loading", barCentre);
    Place(m_status, "txt_status", barCentre);
}

void InitScene::Place(engine::Node* node, const char* name, engine::Vec2 position) {
    if (!node) return;  // the boot goes on without a picture that is missing
    node->setName(name);
    node->setPosition(position);
    addChild(node);
}

void InitScene::onTransitionFinished() {
    State().layer = this;
    CheckUpdate::getInstance()->checkUpdate(this, [this] { dynamicUpdateResource(); });
}

void InitScene::dynamicUpdateResource() {
    if (engine::settings().flag(kExtractedKey)) {
        CheckForUpdates();
    } else {
        StartExtraction();
    }
}

void InitScene::StartExtraction() {
    using namespace engine::action;
    m_status->setText("First boot, unzip resource");
    m_extraction = Extraction::Running;
    runAction(repeatForever(sequence({delay(kPollSeconds), call([this] { PollExtraction(); })})), kPollAction);

    m_extractionWork = std::make_unique<engine::PendingWork>();
    if (!Start()) {
        m_extractionWork.reset();
        m_extraction = Extraction::Failed;
    }
}

void InitScene::Run() {
    const auto work = std::move(m_extractionWork);
    m_extraction.store(ExtractPackagedResources() ? Extraction::Done : Extraction::Failed, std::memory_order_release);
}

void InitScene::PollExtraction() {
    const Extraction state = m_extraction.load(std::memory_order_acquire);
    if (state == Extraction::Running) {
        return m_status->setText(std::string("Unzip resource").append(++m_pollCount % kDotCycle, '.'));
    }
    stopActions(kPollAction);
    if (state == Extraction::Failed) return m_status->setText("Disk error!!!");
    engine::settings().setFlag(kExtractedKey, true);
    StartUpdate();
}

void InitScene::CheckForUpdates() {
    m_status->setText("Check for updates");
    StartUpdate();
}

void InitScene::StartUpdate() {
    const tcore::LaunchSettings& settings = tcore::GetLaunchSettings();
    const std::string& fileBase = settings.resourceUrl.empty() ? settings.updateUrl : settings.resourceUrl;
    DynamicUpdate::getInstance()->dynamicUpdateResource(
        fileBase.c_str(), (settings.updateUrl + "md5file.json").c_str(),
        [this](eUpdateError code) { onUpdateResult(code); },
        [this](const char* name, eUpdateError code, float fraction) { onUpdateProgress(name, code, fraction); });
}

void InitScene::onUpdateProgress(const char* name, eUpdateError code, float fraction) {
    const float percent = fraction * 100;
    if (m_bar) m_bar->setPercent(percent);
    std::string status = tools::Format("Updating... %d%%  :", static_cast<int>(percent));
    if (const char* outcome = OutcomeText(code)) status.append(name).append(outcome);
    m_status->setText(std::move(status));
}

void InitScene::onUpdateResult(eUpdateError code) {
    if (code == eUpdate_ManifestError)
        return CheckUpdate::ShowErrorAlert(this, kManifestError, [this] { CheckForUpdates(); });
    if (code != eUpdate_Success) return;
    State().layer = nullptr;
    if (State().onCompleted) State().onCompleted();
}
