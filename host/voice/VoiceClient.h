#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "API/VoiceClient.h"
#include "host/voice/SpeechDevice.h"

namespace host {

/// Records the microphone to AMR, uploads to the practice server's voice store, and plays from an http address.
/// Devices, the codec and files are used on a thread of its own.
class VoiceClient final : public YVSDK::YVTool {
public:
    /// Makes the process's client the game's. It uploads to the server that the launch settings name for updates.
    static void Install();

    void initSDK(unsigned long appId, const std::string& directory, bool testServers, bool overseas) override;
    void releaseSDK() override;
    void setListeners(const YVSDK::Listeners& listeners) override { m_listeners = listeners; }
    /// The store takes recordings from anyone.
    void cpLogin(const std::string& nickname, const std::string& uid) override;

    void startRecord(const std::string& path, unsigned mode, const std::string& ext) override;
    void stopRecord() override;
    void upLoadFile(const std::string& path, const std::string& ext) override;
    /// Cuts off the message that is playing. One that cannot be fetched or decoded finishes at once, so that the game
    /// gets its sound back.
    void playFromUrl(const std::string& url, const std::string& ext) override;

    void dispatchMsg(float nowMs) override;

private:
    struct Recording {
        std::string path;
        std::string ext;
        long long startMs;
    };

    struct Playback {
        std::string ext;
        long long endMs;
    };

    void Enqueue(std::function<void()> job);
    void Work();
    void SaveRecording(const Recording& recording, long long lengthMs);
    void Play(const std::string& bytes, const std::string& ext);
    void EndPlayback();
    /// Safe on any thread.
    template <class Notification>
    void Notify(YVSDK::YVListern::Listener<Notification>* listener, Notification notification);

    std::string m_uploadUrl;
    YVSDK::Listeners m_listeners;

    // The main thread's.
    std::optional<Recording> m_recording;
    std::optional<Playback> m_playback;
    std::thread m_worker;

    // The worker's.
    std::optional<SpeechDevice> m_microphone;
    std::optional<SpeechDevice> m_loudspeaker;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::function<void()>> m_notifications;
    bool m_released = false;
};

}  // namespace host
