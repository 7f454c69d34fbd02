/*
 * Gives the screens their common dealings with the core and the current scene: registering phases,
 * binding buttons, adding pop-ups and battle pieces, music and tracking. InScene and EndEveryWait
 * cope with there being no current layer. The pop-up functions and TrackScene do not test for one,
 * so a scene must be up before they are called.
 */
#include "Module/UI/Common/Scenes.h"

#include "Module/Common/Analytics.h"
#include "Module/Interface/IOther.h"
#include "Module/UI/Common/Widgets.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

void BackToLobby() {
    g_core->ReplaceScene("main");
}

}  // namespace

bool InScene(std::string_view name) {
    return CurrentLayer() && CurrentLayer()->GetSceneName() == name;
}

void EndEveryWait() {
    if (CurrentLayer()) CurrentLayer()->LoadedAll();
}

void RegisterScene(const char* name, tcore::SceneHandler onInit, tcore::SceneHandler onEnter,
                   tcore::SceneHandler onExit) {
    if (onInit) g_core->RegisterSceneEvent(name, tcore::eScene_Init, std::move(onInit));
    if (onEnter) g_core->RegisterSceneEvent(name, tcore::eScene_Enter, std::move(onEnter));
    if (onExit) g_core->RegisterSceneEvent(name, tcore::eScene_Exit, std::move(onExit));
}

void BindButton(tcore::ISceneLayer* layer, const std::string& name, tcore::Handler<void()> handler) {
    // Adapts an action without parameters to the layer's three-argument callback. Only `call` is
    // moved out of the handler, so its name is still there for the registration below.
    const auto press = [action = std::move(handler.call)](tcore::ICore*, tcore::ISceneLayer*, engine::Widget*) {
        action();
    };
    layer->RegOnButtonClick(name, {press, nullptr, handler.name});
}

void BindBackToLobby(tcore::ISceneLayer* layer) {
    BindButton(layer, "btn_back", {BackToLobby, "BackToLobby"});
}

void ShowPopUp(engine::Node* popUp) {
    CurrentRoot()->addChild(popUp);
}

void ShowPopUpCentred(engine::Node* popUp) {
    // With the anchor in the middle, the position names the pop-up's centre: in a 1280 by 720
    // window that is (640, 360).
    popUp->setAnchor(engine::kCentre);
    popUp->setPosition(engine::windowSize().centre());
    ShowPopUp(popUp);
}

void AttachAt(const tcore::ISceneLayer* layer, std::string_view placeholder, engine::Node* piece) {
    engine::Node* base = Find(layer->GetUIRoot(), "pnl_base");
    // The piece joins the same "pnl_base" in which the placeholder was found, so the copied
    // position refers to the same panel.
    piece->setPosition(Find(base, placeholder)->position());
    base->addChild(piece);
}

void PlayLobbyMusic() {
    g_other->PlayBGM(engine::files().fullPath("audio/login_bgm.mp3").c_str(), 1);
}

void TrackScene() {
    Track("leave_ui", CurrentLayer()->GetSceneName());
}

}  // namespace game
