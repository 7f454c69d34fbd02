/*
 * Declares the layer that shows one scene and serves the modules as their handle to it. Modules
 * reach the layout, the map, waits, dialogs, buttons and custom drawing through the public
 * interface, while the engine drives the protected callbacks. The constructor is private, so a
 * layer comes only from `create`, which also runs the init handlers.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "API/ISceneLayer.h"
#include "engine/input/Listener.h"

namespace tcore {

class SceneLayer final : public ISceneLayer {
public:
    /// Loads the scene's layout and runs its init handlers. Null when the layout cannot be loaded.
    static engine::Ref<SceneLayer> create(const std::string& name);

    engine::Node* GetUIRoot() const override { return m_root; }
    const char* GetSceneName() const override { return name().c_str(); }

    void SetMap(engine::TileMap* map) override;
    engine::TileMap* GetMap() override;
    engine::Size GetMapSize() override;

    void Loading(const std::string& text) override;
    void Loaded() override;
    void LoadedAll() override;
    int BeginOwnWait(const std::string& text) override;
    void EndOwnWait(int wait) override;
    bool IsLoading() const override { return IsLoadingByHand() || !m_ownWaits.empty(); }
    bool IsLoadingByHand() const override { return m_waitCount > 0; }

    void ConfirmBox(const std::string& title, const std::string& text, DialogCallback onYes, DialogCallback onNo,
                    const char* yesTitle, const char* noTitle) override;
    void AlertBox(const std::string& title, const std::string& text, DialogCallback onYes,
                  const char* yesTitle) override;

    void RegOnButtonClick(const std::string& widgetName, ButtonHandler handler) override;
    // Handlers last until the layer exits, which clears them; a layer that enters again needs them
    // registered anew.
    void RegDrawCall(const DrawHandle& handle) override { m_drawHandles.push_back(handle); }

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    SceneLayer(const std::string& name, engine::Node* root);

    static void OnButtonTouched(const std::string& scene, engine::Widget& button, engine::TouchPhase phase);
    void ListenToTouches();
    /// This layer, unless it has left the screen.
    ISceneLayer& DialogHost();
    /// Whether a level may begin; the first one shows the overlay.
    bool BeginLevel(const std::string& text);
    void EndLevel();

    engine::Ref<engine::Node> m_root;
    engine::Ref<engine::TileMap> m_map;
    std::vector<DrawHandle> m_drawHandles;
    // Kept so that `onExit` can remove the very listeners that were added.
    std::vector<engine::Ref<engine::Listener>> m_touchListeners;
    int m_waitCount = 0;  ///< the levels of `Loading`
    // The numbers given out by `BeginOwnWait` and not yet ended.
    std::set<int> m_ownWaits;
    // Only rises, and exit does not reset it, so a number from before an exit cannot end a later
    // wait.
    int m_lastOwnWait = 0;
    // The text of the first open wait, kept for `onEnter` when the wait began before the layer was
    // on screen.
    std::string m_waitText;
    // False before the first entry too, so init handlers may begin waits.
    bool m_hasLeft = false;
};

}  // namespace tcore
