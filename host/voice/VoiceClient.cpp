/*
 * Carries voice messages between the game's calls, one worker thread and the network. The main
 * thread queues jobs, and the worker runs them in order and alone touches the devices. Results go
 * back as closures in `m_notifications`, which `dispatchMsg` delivers. `m_mutex` guards both
 * queues and `m_released` while the worker runs.
 */
#include "host/voice/VoiceClient.h"

#include <cstdlib>

#include "API/LaunchSettings.h"
#include "Public/MultiSys.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"

namespace host {
namespace {

constexpr int kLongestRecordingMs = 60'000;
constexpr int kUploadFailed = 1;

}  // namespace

void VoiceClient::Install() {
    setInstance(&engine::immortal<VoiceClient>());
}

// Keeps the raw listener pointer until delivery, so the listener must live until then or until
// `releaseSDK` drops the notification.
template <class Notification>
void VoiceClient::Notify(YVSDK::YVListern::Listener<Notification>* listener, Notification notification) {
    if (!listener) return;
    const std::lock_guard lock(m_mutex);
    m_notifications.emplace_back(
        [listener, notification = std::move(notification)] { listener->OnNotification(notification); });
}

void VoiceClient::initSDK(unsigned long, const std::string&, bool, bool) {
    m_uploadUrl = tcore::GetLaunchSettings().updateUrl + "voice";
    const std::lock_guard lock(m_mutex);
    m_released = false;  // a released kit may be set up again
}

// The job under way is finished and those behind it are dropped. The lock must be free before the
// join, since the worker needs it to wake up and see the flag.
void VoiceClient::releaseSDK() {
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable()) m_worker.join();
    // The listeners may be gone once the kit is released.
    m_jobs.clear();
    m_notifications.clear();
    m_listeners = {};
    m_recording.reset();
    m_playback.reset();
}

void VoiceClient::cpLogin(const std::string&, const std::string&) {
    Notify(m_listeners.login, {});
}

// The clock starts with the call, not when the worker has opened the device.
void VoiceClient::startRecord(const std::string& path, unsigned, const std::string& ext) {
    m_recording = {path, ext, engine::wallClockMs()};
    Enqueue([this] { m_microphone.emplace(SpeechDevice::Kind::Microphone); });
}

void VoiceClient::stopRecord() {
    if (!m_recording) return;
    const long long lengthMs = engine::wallClockMs() - m_recording->startMs;
    Enqueue([this, recording = *m_recording, lengthMs] { SaveRecording(recording, lengthMs); });
    m_recording.reset();
}

// Runs after the job of `startRecord`, which has filled `m_microphone`. A hold of 2,500 ms gives
// 20,000 samples, cut or padded with zeros to fit.
void VoiceClient::SaveRecording(const Recording& recording, long long lengthMs) {
    const bool heard = m_microphone->IsOpen();
    Samples samples = m_microphone->Take();
    m_microphone.reset();
    // A message is as long as the button was held, however late the device woke up.
    samples.resize(std::clamp<long long>(lengthMs, 0, kLongestRecordingMs) * kSamplesPerMs);
    // A microphone that did not open and a write that failed are both reported as length 0.
    const bool saved = heard && engine::writeFile(recording.path, EncodeAmr(samples));
    Notify(m_listeners.stopRecord, {.length = saved ? lengthMs : 0, .path = recording.path, .ext = recording.ext});
}

void VoiceClient::upLoadFile(const std::string& path, const std::string& ext) {
    Enqueue([this, path, ext] {
        const auto bytes = engine::files().read(path);
        if (!bytes) return Notify(m_listeners.upload, {.result = kUploadFailed, .ext = ext});
        engine::http().send({.url = m_uploadUrl, .body = *bytes, .contentType = "audio/amr"},
                            [this, ext](const engine::HttpResponse& response) {
                                const int result = response.succeeded() ? 0 : kUploadFailed;
                                Notify(m_listeners.upload, {.result = result, .ext = ext, .url = response.body});
                            });
    });
}

void VoiceClient::playFromUrl(const std::string& url, const std::string& ext) {
    engine::http().get(url, [this, ext](const engine::HttpResponse& response) {
        if (m_playback) EndPlayback();  // now, or its end could close the loudspeaker on this message
        // A failed download is queued as empty bytes. They decode to no samples, so the playback
        // lasts 0 ms and the next `dispatchMsg` ends it.
        Enqueue([this, ext, bytes = response.succeeded() ? response.body : ""] { Play(bytes, ext); });
    });
}

// Runs on the worker, so it posts the change of `m_playback` to the main thread that owns it.
// 16,000 samples last 2,000 ms.
void VoiceClient::Play(const std::string& bytes, const std::string& ext) {
    const Samples samples = DecodeAmr(bytes, kLongestRecordingMs);
    m_loudspeaker.emplace(SpeechDevice::Kind::Loudspeaker).Play(samples);
    engine::postToMainThread([this, ext, lengthMs = std::ssize(samples) / kSamplesPerMs] {
        // Two downloads may both be queued before the first is posted here. The earlier message is
        // then reported as finished before it is replaced.
        if (m_playback) Notify(m_listeners.finishPlay, {.ext = m_playback->ext});
        m_playback = {ext, engine::wallClockMs() + lengthMs};
    });
}

// `m_playback` must be set. The loudspeaker is closed by a job because it belongs to the worker.
void VoiceClient::EndPlayback() {
    Notify(m_listeners.finishPlay, {.ext = m_playback->ext});
    m_playback.reset();
    Enqueue([this] { m_loudspeaker.reset(); });
}

void VoiceClient::dispatchMsg(float) {
    // Done before the swap, so that the end of a message is delivered in this same call.
    if (m_playback && engine::wallClockMs() >= m_playback->endMs) EndPlayback();
    std::vector<std::function<void()>> notifications;
    {
        const std::lock_guard lock(m_mutex);
        notifications.swap(m_notifications);
    }
    // Delivered without the lock, as a listener may call methods that take it. What those add
    // waits for the next call.
    for (const auto& deliver : notifications) deliver();
}

void VoiceClient::Enqueue(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    if (m_released) return;
    // True for the first job, and again for the first one after a release and a new `initSDK`.
    if (!m_worker.joinable()) {
        SpeechDevice::Prepare();
        m_worker = std::thread([this] { Work(); });
        // Registered this late, it runs before the engine shuts the audio system down.
        static const bool releasedAtExit = std::atexit([] { engine::immortal<VoiceClient>().releaseSDK(); }) == 0;
        TCHECK(releasedAtExit);
    }
    m_jobs.emplace_back([job = std::move(job), pending = engine::PendingWork()] { job(); });
    m_wake.notify_one();
}

void VoiceClient::Work() {
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_released || !m_jobs.empty(); });
        // Tested before the queue is read, so a release wins over waiting jobs.
        if (m_released) break;
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Jobs call `Notify`, which locks the same mutex.
        lock.unlock();
        job();
    }
    // Closes the devices on the thread that used them.
    m_microphone.reset();
    m_loudspeaker.reset();
}

}  // namespace host
