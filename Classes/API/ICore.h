#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "API/CoreEvents.h"
#include "API/Handler.h"
#include "API/IEventHandle.h"
#include "API/IHttp.h"
#include "API/IModule.h"
#include "API/ISceneLayer.h"
#include "API/ITcpSession.h"
#include "API/ITimer.h"
#include "Public/MultiSys.h"
#include "Public/Tools.h"

/// A diagnostic line in "game.log": the source file and line, then the text, formatted as by `printf`.
#define TLOG(format, ...)         \
    ::tcore::GetCore()->LogAsync( \
        ::tools::Format("%s:%d " format, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__).c_str())

namespace engine {
class Image;
}

namespace tcore {

/// Asks for decoded pictures (`ICore::AsyncLoadImage`). It must live until it has its answer.
class IAsyncLoadImage {
public:
    virtual ~IAsyncLoadImage() = default;
    /// The image is null after a failure, and is deleted when the call returns.
    virtual void OnImageLoaded(bool success, engine::Image* image) = 0;
};

using AudioLoadCallback = std::function<void(ICore*, bool ok, const char* path, long long context)>;

/// Every service that the modules stand on. Main thread only.
class ICore {
public:
    virtual ~ICore() = default;

    // Paths, each ending in "/".

    /// The resource root: the first search path at the time of the first call.
    virtual const char* GetAssetsPath() = 0;
    /// The writable directory.
    virtual std::string GetSDCardPath() = 0;
    /// Keeps the external storage directory that the platform reports. No file is put there.
    virtual void SetExternalStoragePath(const std::string& path) = 0;
    /// The folder of the layouts that suit the screen's shape.
    virtual void SetCSBRoot(const char* root) = 0;
    virtual std::string GetCSBRoot() = 0;

    // Modules.

    /// Of two modules with one name the first stays.
    virtual void PushModule(IModule* module) = 0;
    /// Initialises and launches the modules. Only when all succeed do the services below start to run each frame.
    virtual bool Launch() = 0;
    virtual IModule* FindModule(const std::string& name) = 0;

    // Logs.

    /// To "important.log", flushed at once.
    virtual void LogSync(const char* text) = 0;
    /// To "game.log", from another thread.
    virtual void LogAsync(const char* text) = 0;

    // TCP.

    /// The first IPv4 address, or an empty text. Blocks during the look-up.
    virtual std::string GetHostIP(const char* host) = 0;
    /// False when it failed at once; the session has then already heard `OnConnectFailed`.
    virtual bool Connect(ITcpSession* session, const char* host, int port, int sendSize, int recvSize) = 0;

    // Timers. Owner, id and context together identify one.

    /// Fires after `delay` ms and then every `interval` ms, in steps of 5 ms, `count` times in all (0 is once; see
    /// `kUnlimited`). Does nothing while that timer exists, which it still does during its `OnEnd`.
    virtual void StartTimer(ITimer* timer, int id, long long delay, int count, long long interval,
                            IContext context = {}, const char* file = __builtin_FILE(),
                            int line = __builtin_LINE()) = 0;
    virtual void KillTimer(ITimer* timer, int id, IContext context = {}) = 0;
    /// These three do nothing: timers cannot be paused or traced.
    virtual void PauseTimer(ITimer* timer, int id, IContext context = {}) = 0;
    virtual void ResumeTimer(ITimer* timer, int id, IContext context = {}) = 0;
    virtual void TraceTimer() = 0;

    // HTTP.

    /// Nothing is sent before the request's `DoRequest`.
    virtual IHttpRequest* GetHttpRequest(eHttpDataType type, long long id, const char* url, IHttpResponse* response,
                                         const IContext& context = {}) = 0;

    // Scenes.

    /// For every scene, before that scene's own handlers; each handler once.
    virtual void RegisterAllSceneEvent(eSceneEvent event, SceneHandler handler) = 0;
    virtual void RegisterSceneEvent(const char* scene, eSceneEvent event, SceneHandler handler) = 0;
    /// For the preload screen; replaces an earlier callback.
    virtual void RegisterAsyncSceneEvent(eSceneEvent event, PreloadCallback callback) = 0;
    /// The layer that entered last; null before the first switch.
    virtual ISceneLayer* GetCurrentSceneLayer() = 0;
    /// Builds the scene now and shows it from the next frame on, after the preload screen if resources are queued.
    /// Without its layout the switch is refused.
    virtual void ReplaceScene(const char* scene) = 0;
    /// Queues a resource for the preload screen of the next switch. False for an empty name.
    virtual bool AsyncLoadResouce(eLoadType type, const std::string& name) = 0;
    /// Scrolls the node across the screen once, at a random height.
    virtual void CreateBarrage(engine::Node* node) = 0;
    /// Runs the action and then calls `onEnd`. A second run for the same node and tag replaces the first.
    virtual void RunActionWithEndCallback(int tag, engine::Node* node, engine::Action* action, long long context,
                                          ActionEndCallback onEnd) = 0;
    /// Stops such a run; its callback is not called.
    virtual void StopActionByTag(engine::Node* node, int tag) = 0;

    // Audio.

    virtual void AsyncLoadAudio(const char* path, long long context, AudioLoadCallback onLoaded) = 0;
    /// Loops, in place of any other music.
    virtual void PlayBGM(const char* path, float volume) = 0;
    virtual void StopBGM() = 0;
    virtual void PauseBGM() = 0;
    virtual void ResumeBGM() = 0;
    /// The id of the playing effect, or -1.
    virtual int PlayEffect(const char* path, float volume = 1) = 0;
    virtual void StopEffect(int id) = 0;
    /// A factor on what starts later, and the very volume of what plays now.
    virtual void SetBGMVolumn(float volume) = 0;
    virtual void SetEffectVolumn(float volume) = 0;

    // Pictures, decoded on another thread.

    virtual void AsyncLoadImage(const std::string& path, IAsyncLoadImage* requester) = 0;
    /// The bytes are not copied: they must stay as they are until the answer.
    virtual void AsyncLoadImage(const void* data, int length, IAsyncLoadImage* requester) = 0;

    // Events (`eCoreEvent`).

    /// Calls, at once and in the order of registration, the handlers that the event has at this moment.
    virtual void PushEvent(int event, const void* data, int length) = 0;
    /// Takes the handle over. One whose owner the event already has is dropped.
    virtual void RegisterEvent(int event, IEventHandle* handle) = 0;
    virtual void UnRegisterEvnet(int event, const void* owner) = 0;

    // Taking down, last so that the operations above keep their places.

    /// Undoes the launch, which the game never does: every module's `Destroy`, in the reverse order of the launch,
    /// then every service put back to how it was before its first use. The modules are forgotten, not deleted.
    virtual void Shutdown() = 0;

    void PushEvent(int event) { PushEvent(event, nullptr, 0); }
    /// A value, of exactly the event's payload type.
    template <class T>
    requires(!std::is_convertible_v<const T&, const void*>) void PushEvent(int event, const T& value) {
        PushEvent(event, &value, static_cast<int>(sizeof(T)));
    }
    /// An object, always as its interface.
    void PushEvent(int event, IObject* object) { PushEvent(event, object, ObjectLength(object)); }
    void PushEvent(int event, ISession* session) { PushEvent(event, session, ObjectLength(session)); }
    void PushEvent(int event, IJoyButton* button) { PushEvent(event, button, ObjectLength(button)); }
    void PushEvent(int event, engine::Touch* touch) { PushEvent(event, touch, ObjectLength(touch)); }

    /// The handler takes the core, and may take the payload after it: `const T&`, `T` or an interface pointer.
    void RegisterEvent(int event, Handler<void(ICore*)> handler) {
        RegisterEvent(event, new CEventHandle(std::move(handler)));
    }
    template <class Payload>
    void RegisterEvent(int event, Handler<void(ICore*, Payload)> handler) {
        if constexpr (std::is_pointer_v<Payload>) {
            RegisterEvent(event, new PEventHandle<std::remove_pointer_t<Payload>>(std::move(handler)));
        } else {
            RegisterEvent(event, new EventHandle<std::remove_cvref_t<Payload>>(std::move(handler)));
        }
    }
    template <class Signature>
    void UnRegisterEvnet(int event, const Handler<Signature>& handler) {
        UnRegisterEvnet(event, handler.key);
    }
};

/// The process's one core, made on first use.
ICore* GetCore();

}  // namespace tcore

/// Set before any module is made.
inline tcore::ICore* g_core = nullptr;
