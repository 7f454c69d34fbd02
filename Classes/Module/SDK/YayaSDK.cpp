/*
 * Records, uploads and plays voice messages through the YVSDK client. Each request's callback is
 * stored under a number that the client carries along and hands back with its notification. A
 * recording runs from StartVoice through the stop notification to the upload's answer, and a
 * playback from PlayVoice to the finish notification. The timer started at launch drives the
 * client's message dispatch.
 */
#include "Module/SDK/YayaSDK.h"

#include "API/ICore.h"
#include "API/LaunchSettings.h"
#include "Module/Interface/IGameData.h"
#include "Public/MultiSys.h"
#include "Public/Tools.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

constexpr int kPumpTimer = 0;
constexpr int kPumpIntervalMs = 100;
// Both bounds are accepted: lengths of 1000 and 30000 are uploaded, 999 and 30001 are refused.
constexpr int kShortestMessageMs = 1000;
constexpr int kLongestMessageMs = 30'000;

void SetGameVolume(float volume) {
    g_core->SetBGMVolumn(volume);
    g_core->SetEffectVolumn(volume);
}

}  // namespace

bool YayaSDK::Initialize(tcore::ICore*) {
    g_yayasdk = this;
    return true;
}

bool YayaSDK::Launch(tcore::ICore* core) {
    m_client = YVSDK::YVTool::getInstance();
    // Having no client does not fail the launch. No event or timer is registered then, so
    // on_login_success and OnTimer may use m_client unchecked.
    if (!m_client) return true;
    m_directory = core->GetSDCardPath();
    m_client->initSDK(tcore::GetLaunchSettings().voiceAppId, m_directory, false, false);
    m_client->setListeners({.login = this, .stopRecord = this, .upload = this, .finishPlay = this});
    core->RegisterEvent(EVENT_LOGIN_SUCCESS, HANDLER(YayaSDK::on_login_success));
    core->StartTimer(this, kPumpTimer, 0, tcore::kUnlimited, kPumpIntervalMs);
    return true;
}

bool YayaSDK::Destroy(tcore::ICore*) {
    if (m_client) m_client->releaseSDK();
    return true;
}

void YayaSDK::on_login_success(tcore::ICore*) {
    const AccountInfo& account = g_gamedata->GetAccountInfo();
    m_client->cpLogin(account.name.c_str(), std::to_string(account.account));
}

void YayaSDK::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long nowMs) {
    if (id == kPumpTimer) m_client->dispatchMsg(static_cast<float>(nowMs));
}

void YayaSDK::StartVoice(VoiceCallback onDone) {
    // A start during a recording is refused at once and leaves the running one and its callback
    // alone.
    if (!m_client || !TCHECK(!m_recording)) {
        if (onDone) onDone(false, "", "");
        return;
    }
    const std::string path = m_directory + "/" + std::to_string(engine::wallClockMs()) + ".amr";
    m_client->startRecord(path, 0, Remember(std::move(onDone)));
    // Cleared by the stop notification and not by StopVoice, so a start between the two is still
    // refused.
    m_recording = true;
}

void YayaSDK::StopVoice() {
    if (m_client) m_client->stopRecord();
}

void YayaSDK::PlayVoice(const std::string& url, VoiceCallback onDone) {
    if (!m_client) return;
    SetGameVolume(0);
    m_client->playFromUrl(url, Remember(std::move(onDone)));
}

void YayaSDK::OnNotification(const YVSDK::RecordStopNotify& stop) {
    m_recording = false;
    SetGameVolume(1);
    if (stop.length < kShortestMessageMs || stop.length > kLongestMessageMs) {
        return Answer(stop.ext, false, stop.path, "");
    }
    // Passing the same ext on keeps the callback waiting until the upload is answered.
    m_client->upLoadFile(stop.path, stop.ext);
}

void YayaSDK::OnNotification(const YVSDK::UpLoadFileRespond& upload) {
    if (upload.result != 0) return Answer(upload.ext, false, "", "");
    Answer(upload.ext, true, upload.url, upload.url);
}

void YayaSDK::OnNotification(const YVSDK::StartPlayVoiceRespond& finish) {
    SetGameVolume(1);
    Answer(finish.ext, true, "", "");
}

std::string YayaSDK::Remember(VoiceCallback callback) {
    // Numbers start at 1, so "0" matches no entry and Answer does nothing for it.
    if (!callback) return "0";
    m_callbacks[++m_lastRequest] = std::move(callback);
    return std::to_string(m_lastRequest);
}

void YayaSDK::Answer(const std::string& ext, bool ok, const std::string& path, const std::string& url) {
    // The entry leaves the map before the call, so a callback runs at most once and may itself
    // start another request.
    if (const auto entry = m_callbacks.extract(tools::StringAsInt64(ext.c_str()))) entry.mapped()(ok, path, url);
}

}  // namespace game
