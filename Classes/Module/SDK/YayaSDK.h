#pragma once

#include <map>

#include "API/ITimer.h"
#include "API/VoiceClient.h"
#include "Module/Interface/IYayaSDK.h"

namespace game {

/// Drives the host's voice client, and pumps its notifications from a timer so that they arrive on the main thread.
class YayaSDK final : public IYayaSDK,
                      public tcore::ITimer,
                      YVSDK::YVListern::YVLoginListern,
                      YVSDK::YVListern::YVStopRecordListern,
                      YVSDK::YVListern::YVUpLoadFileListern,
                      YVSDK::YVListern::YVFinishPlayListern {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore* core) override;

    void StartVoice(VoiceCallback onDone) override;
    void StopVoice() override;
    void PlayVoice(const std::string& url, VoiceCallback onDone) override;

private:
    void on_login_success(tcore::ICore* core);
    void OnTimer(tcore::ICore* core, int id, const tcore::IContext& context, long long nowMs) override;

    void OnNotification(const YVSDK::CPLoginResponce&) override {}
    void OnNotification(const YVSDK::RecordStopNotify& stop) override;
    void OnNotification(const YVSDK::UpLoadFileRespond& upload) override;
    void OnNotification(const YVSDK::StartPlayVoiceRespond& finish) override;

    /// A callback travels through the client as a number in its "ext" text.
    std::string Remember(VoiceCallback callback);
    void Answer(const std::string& ext, bool ok, const std::string& path, const std::string& url);

    YVSDK::YVTool* m_client = nullptr;
    std::string m_directory;
    bool m_recording = false;
    long long m_lastRequest = 0;
    std::map<long long, VoiceCallback> m_callbacks;
};

}  // namespace game
