/*
 * Brings the modules up in two passes, feeds them from the engine's frame loop and takes
 * everything down again in a fixed order. `Launch` hooks this object into the application, after
 * which each call of `Loop` lets the network, HTTP, timer and image services deliver what they
 * have. Modules have to be pushed before `Launch`, since one added later is neither initialised
 * nor launched by it. `Shutdown` leaves an empty core with a new image loader, so that modules can
 * be pushed and launched again.
 */
#include <cstdlib>
#include <map>
#include <memory>

#include "API/ICore.h"
#include "Core/Events.h"
#include "Core/GameAudio.h"
#include "Core/ImageLoader.h"
#include "Core/httper/Httper.h"
#include "Core/logger/Logger.h"
#include "Core/net/mobile/Selecter.h"
#include "Core/scene/Scene.h"
#include "Core/timer/TimerMgr.h"
#include "engine/base/Clock.h"
#include "engine/base/Immortal.h"
#include "engine/io/Files.h"
#include "engine/scene/Application.h"

namespace tcore {
namespace {

/// Keeps the modules and drives the services from the engine's frames. All else it hands on to one of the services.
class Core final : public ICore, public engine::ILoopHandle {
public:
    Core() {}  // not defaulted: value initialisation would touch every page of the rings

    // The map keeps the bare pointer and does not own the module. `emplace` leaves an existing
    // entry alone, so of two modules with the same name the first one stays.
    void PushModule(IModule* module) override { m_modules.emplace(module->GetName(), module); }
    IModule* FindModule(const std::string& name) override;
    bool Launch() override;
    void Shutdown() override;
    void Loop() override;

    const char* GetAssetsPath() override;
    std::string GetSDCardPath() override { return engine::files().writableDirectory(); }
    void SetExternalStoragePath(const std::string& path) override { m_externalStoragePath = path; }

    void AsyncLoadImage(const std::string& path, IAsyncLoadImage* requester) override {
        m_images->Load({.requester = requester, .path = path});
    }
    // Only the pointer travels to the decoding thread, not the bytes. The caller has to keep them
    // alive and unchanged until the requester has been called.
    void AsyncLoadImage(const void* data, int length, IAsyncLoadImage* requester) override {
        m_images->Load({.requester = requester, .data = data, .length = length});
    }

    // The time is read here, on the caller's side, so a line carries the moment it was logged.
    void LogSync(const char* text) override { Logger::GetInstance()->LogSync(engine::wallClockMs(), text); }
    void LogAsync(const char* text) override { Logger::GetInstance()->LogAsync(engine::wallClockMs(), text); }

    void SetCSBRoot(const char* root) override { Scene::GetInstance()->SetCSBRoot(root); }
    std::string GetCSBRoot() override { return Scene::GetInstance()->GetCSBRoot(); }

    std::string GetHostIP(const char* host) override { return Selecter::GetInstance()->GetHostIP(host); }
    bool Connect(ITcpSession* session, const char* host, int port, int sendSize, int recvSize) override {
        return Selecter::GetInstance()->Connect(session, host, port, sendSize, recvSize);
    }

    void StartTimer(ITimer* timer, int id, long long delay, int count, long long interval, IContext context,
                    const char* file, int line) override {
        TimerMgr::GetInstance()->StartTimer(timer, id, delay, count, interval, context, file, line);
    }
    void KillTimer(ITimer* timer, int id, IContext context) override {
        TimerMgr::GetInstance()->KillTimer(timer, id, context);
    }
    void PauseTimer(ITimer*, int, IContext) override {}
    void ResumeTimer(ITimer*, int, IContext) override {}
    void TraceTimer() override {}

    // The caller fills the request with `PostParam` and ends with either `DoRequest` or `Cancel`.
    // After either call the pointer is no longer the caller's to use.
    IHttpRequest* GetHttpRequest(eHttpDataType type, long long id, const char* url, IHttpResponse* response,
                                 const IContext& context) override {
        return Httper::GetInstance()->GetHttpRequest(type, id, url, response, context);
    }

    void RegisterAllSceneEvent(eSceneEvent event, SceneHandler handler) override {
        Scene::GetInstance()->RegisterAllSceneEvent(event, std::move(handler));
    }
    void RegisterSceneEvent(const char* scene, eSceneEvent event, SceneHandler handler) override {
        Scene::GetInstance()->RegisterSceneEvent(scene, event, std::move(handler));
    }
    void RegisterAsyncSceneEvent(eSceneEvent event, PreloadCallback callback) override {
        Scene::GetInstance()->RegisterAsyncSceneEvent(event, std::move(callback));
    }
    ISceneLayer* GetCurrentSceneLayer() override { return Scene::GetInstance()->GetCurrentSceneLayer(); }
    void ReplaceScene(const char* scene) override { Scene::GetInstance()->ReplaceScene(scene); }
    bool AsyncLoadResouce(eLoadType type, const std::string& name) override {
        return Scene::GetInstance()->AsyncLoadResouce(type, name);
    }
    void CreateBarrage(engine::Node* node) override { Scene::GetInstance()->CreateBarrage(node); }
    void RunActionWithEndCallback(int tag, engine::Node* node, engine::Action* action, long long context,
                                  ActionEndCallback onEnd) override {
        Scene::GetInstance()->RunActionWithEndCallback(tag, node, action, context, std::move(onEnd));
    }
    void StopActionByTag(engine::Node* node, int tag) override { Scene::GetInstance()->StopActionByTag(node, tag); }

    void AsyncLoadAudio(const char* path, long long context, AudioLoadCallback onLoaded) override {
        GameAudio::GetInstance()->AsyncLoad(path, context, std::move(onLoaded));
    }
    void PlayBGM(const char* path, float volume) override { GameAudio::GetInstance()->PlayBGM(path, volume); }
    void StopBGM() override { GameAudio::GetInstance()->StopBGM(); }
    void PauseBGM() override { GameAudio::GetInstance()->PauseBGM(); }
    void ResumeBGM() override { GameAudio::GetInstance()->ResumeBGM(); }
    // Returns the id that `StopEffect` takes, or `Audio::kNoSound` when nothing could be played.
    int PlayEffect(const char* path, float volume) override {
        return GameAudio::GetInstance()->PlayEffect(path, volume);
    }
    void StopEffect(int id) override { GameAudio::GetInstance()->StopEffect(id); }
    void SetBGMVolumn(float volume) override { GameAudio::GetInstance()->SetBGMVolumn(volume); }
    void SetEffectVolumn(float volume) override { GameAudio::GetInstance()->SetEffectVolumn(volume); }

    // The handles run before this returns, so the data need only live for the length of the call.
    void PushEvent(int event, const void* data, int length) override {
        Events::GetInstance()->PushEvent(event, data, length);
    }
    // Ownership of the handle passes to the bus, even when the registration is turned down as a
    // duplicate.
    void RegisterEvent(int event, IEventHandle* handle) override {
        Events::GetInstance()->RegisterEvent(event, handle);
    }
    void UnRegisterEvnet(int event, const void* owner) override {
        Events::GetInstance()->UnRegisterEvnet(event, owner);
    }

private:
    // Sorted by name, which also settles the order of start and shutdown: a module "A" is
    // initialised before "B" and destroyed after it, whichever was pushed first.
    std::map<std::string, IModule*> m_modules;
    // Empty until `GetAssetsPath` is first asked.
    std::string m_assetsPath;
    std::string m_externalStoragePath;
    /// Not value-initialised, which would touch every page of its rings.
    std::unique_ptr<ImageLoader> m_images{new ImageLoader};
};

IModule* Core::FindModule(const std::string& name) {
    const auto found = m_modules.find(name);
    return found == m_modules.end() ? nullptr : found->second;
}

// Every module is initialised before the first one is launched, so a module's `Launch` can count
// on the others being past `Initialize`. The first false ends the whole start, and what was
// already started is not rolled back here.
bool Core::Launch() {
    Logger::GetInstance();
    for (const auto& [name, module] : m_modules) {
        if (!module->Initialize(this)) return false;
    }
    for (const auto& [name, module] : m_modules) {
        if (!TCHECK(module->Launch(this), "%s Launch false", name.c_str())) return false;
    }

    engine::Application* application = engine::Application::instance();
    if (!TCHECK(application)) return false;
    application->SetLoopHandle(this);
    // The decoding libraries are torn down at exit, which no decode may still be running into.
    static const bool endsAtExit = std::atexit([] { engine::immortal<Core>().m_images->Terminate(); }) == 0;
    // The static makes the registration happen once per process, even if the core is shut down and
    // launched again. The handler looks up `m_images` only when it runs, and so ends whichever
    // loader is current at exit.
    TCHECK(endsAtExit);
    // The decoding thread starts last. Pictures that modules ask for while launching wait in the
    // ring of requests until then.
    return m_images->Launch();
}

// Modules are destroyed in the reverse of their starting order, while the services they may still
// call exist. The services follow, with the logger after the others so that they can still write
// to it.
void Core::Shutdown() {
    for (auto module = m_modules.rbegin(); module != m_modules.rend(); ++module) module->second->Destroy(this);
    // The running scene exits while the modules can still hear it.
    Scene::Shutdown();
    // Asking `Exists` first avoids making the service, and starting its threads, only to end it.
    if (Httper::Exists()) Httper::GetInstance()->Shutdown();
    // The handlers go first, so that sessions that hear the end of their connections push to nobody.
    Events::Shutdown();
    Selecter::Shutdown();
    // A session that pushes an event while its connection is being closed brings the bus back
    // through `GetInstance`. This second call clears that one away.
    Events::Shutdown();
    TimerMgr::Shutdown();
    GameAudio::Shutdown();
    // The thread works inside the loader object, so it must have ended before the next line
    // destroys it.
    m_images->Terminate();
    // A terminated loader cannot run again, because its terminating flag stays up. The pointer
    // must not stay null either: the exit handler and `Loop` both use it unchecked.
    m_images.reset(new ImageLoader);
    if (Logger::Exists()) Logger::GetInstance()->Shutdown();
    if (engine::Application* application = engine::Application::instance()) application->SetLoopHandle(nullptr);
    // Only the entries go; the modules themselves are not deleted here.
    m_modules.clear();
    m_assetsPath.clear();
    m_externalStoragePath.clear();
}

// Network input comes first, then HTTP answers, then timers, then pictures. The callbacks of the
// last three run inside this call, so a slow one holds up the frame.
void Core::Loop() {
    Selecter::GetInstance()->Loop();
    Httper::GetInstance()->Loop();
    TimerMgr::GetInstance()->Loop();
    m_images->Deliver();
}

// The first search path is looked up once and kept, so later changes to the search paths do not
// show until `Shutdown` has cleared it. At least one search path must exist, as `front` needs an
// element. The returned pointer refers to the member and ends with that clearing.
const char* Core::GetAssetsPath() {
    if (m_assetsPath.empty()) m_assetsPath = engine::files().searchPaths().front();
    return m_assetsPath.c_str();
}

}  // namespace

// The same object that the exit handler in `Launch` reaches, as both go through
// `engine::immortal<Core>`.
ICore* GetCore() {
    return &engine::immortal<Core>();
}

}  // namespace tcore
