#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "Boot/DynamicUpdate.h"
#include "Public/CThread.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"

/// The first screen: a logo, a bar and a status line. It checks the version, extracts the packaged resources on the
/// very first start, updates them, and then has the modules launched.
class InitScene : public engine::Layer, public tlib::CThread {
public:
    /// A scene that holds a new boot layer.
    static engine::Ref<engine::Node> scene();
    /// What to run once the resources are current.
    static void setInitComplatedFunc(std::function<void()> onCompleted);
    /// Forgets what a boot left behind: its layer, its callback, the version file and the alert. The game boots once
    /// and never calls it.
    static void shutdown();

    InitScene();

    /// Goes on from a matching version, with the extraction or the update.
    virtual void dynamicUpdateResource();

    /// The extraction, on its own thread. It cannot be cut short.
    void Run() override;
    void Terminate() override {}

protected:
    void onTransitionFinished() override;

private:
    enum class Extraction { Running, Failed, Done };

    void Place(engine::Node* node, const char* name, engine::Vec2 position);
    void StartExtraction();
    void PollExtraction();
    void CheckForUpdates();
    void StartUpdate();
    void onUpdateProgress(const char* name, eUpdateError code, float fraction);
    void onUpdateResult(eUpdateError code);

    engine::Ref<engine::ProgressTimer> m_bar;
    engine::Ref<engine::Label> m_status;
    std::atomic<Extraction> m_extraction{Extraction::Running};
    /// Taken over by the extraction thread.
    std::unique_ptr<engine::PendingWork> m_extractionWork;
    int m_pollCount = 0;
};
