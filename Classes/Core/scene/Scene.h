#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "API/ISceneLayer.h"

namespace tcore {

struct oAsyncLoadInfo {
    eLoadType type = eLoad_Texture;
    std::string path = {};
};

/// Switches between the named scenes, and keeps what the modules have registered for them.
class Scene {
public:
    static Scene* GetInstance();
    /// Ends the running scene, whose exit callbacks still run, and forgets every registration, the layout root, the
    /// waiting overlay and the dialogs.
    static void Shutdown();

    void SetCSBRoot(const char* root);
    std::string GetCSBRoot() const { return m_layoutRoot; }
    void RegisterAllSceneEvent(eSceneEvent event, SceneHandler handler);
    void RegisterSceneEvent(const char* name, eSceneEvent event, SceneHandler handler);
    void RegisterAsyncSceneEvent(eSceneEvent event, PreloadCallback callback);
    ISceneLayer* GetCurrentSceneLayer() const { return m_current; }
    void ReplaceScene(const char* name);
    bool AsyncLoadResouce(eLoadType type, const std::string& path);
    void RunActionWithEndCallback(int tag, engine::Node* node, engine::Action* action, long long context,
                                  ActionEndCallback onEnd);
    void StopActionByTag(engine::Node* node, int tag);
    void CreateBarrage(engine::Node* node);

    // For the layers.

    /// Loads "<name>.csb" under the layout root. When it cannot: a failed check, and null.
    engine::Ref<engine::Node> LoadLayout(const std::string& name) const;
    void Announce(eSceneEvent event, ISceneLayer* layer);
    void AnnouncePreload(eSceneEvent event, IBaseScene* layer) const;
    void SetCurrentLayer(ISceneLayer* layer) { m_current = layer; }
    void SetPreloadLayer(IBaseScene* layer) { m_preloadLayer = layer; }
    /// What has been queued for preloading, which is now forgotten.
    std::vector<oAsyncLoadInfo> TakeLoadList();
    /// The button handlers of a scene, by widget name. A new layer of the scene begins with none.
    std::map<std::string, ButtonHandler>& ButtonTable(const std::string& name) { return m_buttonTables[name]; }
    void ForgetButtons(const std::string& name) { m_buttonTables.erase(name); }

private:
    static constexpr int kPhases = eScene_Exit + 1;
    using oSceneEvents = std::array<std::vector<SceneHandler>, kPhases>;

    /// The preload screen while it shows, else the current layer; null before the first switch.
    engine::Node* LayerOnScreen() const;

    std::string m_layoutRoot;
    oSceneEvents m_allSceneEvents;
    std::map<std::string, oSceneEvents> m_sceneEvents;
    std::array<PreloadCallback, kPhases> m_preloadEvents;
    std::vector<oAsyncLoadInfo> m_loadList;
    std::map<std::string, std::map<std::string, ButtonHandler>> m_buttonTables;
    /// Stays current, and alive, after its scene has left for the preload screen.
    engine::Ref<ISceneLayer> m_current;
    engine::Ref<IBaseScene> m_preloadLayer;
};

}  // namespace tcore
