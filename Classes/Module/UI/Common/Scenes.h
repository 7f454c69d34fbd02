#pragma once

#include <string_view>

#include "API/ICore.h"

namespace game {

inline tcore::ISceneLayer* CurrentLayer() {
    return g_core->GetCurrentSceneLayer();
}

/// The root of the current scene's layout.
inline engine::Node* CurrentRoot() {
    return CurrentLayer()->GetUIRoot();
}

bool InScene(std::string_view name);

/// Hides the current scene's waiting overlay, however many waits it shows, for what none of them will ever get.
void EndEveryWait();

/// Registers the handlers of a scene's three phases; one that is empty is left out.
void RegisterScene(const char* name, tcore::SceneHandler onInit, tcore::SceneHandler onEnter,
                   tcore::SceneHandler onExit = {});

/// Binds a button of the layer's "pnl_btn" to an action that needs nothing of the touch. The handler's display name
/// is the button's in the layer's table.
///
///     BindButton(layer, "btn_start", HANDLER(UIBoss::on_click_boss_btn_start));
void BindButton(tcore::ISceneLayer* layer, const std::string& name, tcore::Handler<void()> handler);
/// Binds "btn_back" to the way to the lobby.
void BindBackToLobby(tcore::ISceneLayer* layer);

/// Puts a pop-up in front of the current scene's layout, taking it from wherever it was.
void ShowPopUp(engine::Node* popUp);
/// The same, with its centre at the window's.
void ShowPopUpCentred(engine::Node* popUp);

/// Adds a piece of a battle overlay to the layer's "pnl_base", where that has the placeholder.
void AttachAt(const tcore::ISceneLayer* layer, std::string_view placeholder, engine::Node* piece);

/// The music of every scene but the battles.
void PlayLobbyMusic();

/// "leave_ui" with the current scene: the last one sent tells where the player left the game.
void TrackScene();

}  // namespace game
