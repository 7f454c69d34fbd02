#pragma once

#include <functional>
#include <string>

#include "API/Handler.h"
#include "engine/scene/Node.h"

namespace engine {
class TileMap;
class Widget;
}  // namespace engine

namespace tcore {

class ICore;
class IBaseScene;
class ISceneLayer;

enum eSceneEvent {
    eScene_Init = 0,   ///< the layer has been built; it is not the current one yet
    eScene_Enter = 1,  ///< it has come on screen
    eScene_Exit = 2,   ///< it has left
};

enum eLoadType { eLoad_Texture = 0, eLoad_Audio = 1 };

using SceneHandler = Handler<void(ICore*, ISceneLayer*)>;
using ButtonHandler = Handler<void(ICore*, ISceneLayer*, engine::Widget*)>;
using PreloadCallback = std::function<void(ICore*, IBaseScene*)>;
using ActionEndCallback = std::function<void(ICore*, int tag, engine::Node* node, long long context)>;
/// May be empty: the button then only closes its dialog.
using DialogCallback = std::function<void()>;

/// What every button plays.
inline constexpr const char* kClickSound = "audio/click.mp3";

/// A screen built from a layout.
class IBaseScene : public engine::Layer {
public:
    virtual engine::Node* GetUIRoot() const = 0;
};

/// The screen of a named scene, built anew from "<name>.csb" at each switch to it.
class ISceneLayer : public IBaseScene {
public:
    /// Is given the layer and the transform from its space to design units.
    using DrawHandle = Handler<void(ISceneLayer*, const engine::Transform&)>;

    virtual const char* GetSceneName() const = 0;

    /// Shows the map behind the layout, in place of any earlier one.
    virtual void SetMap(engine::TileMap* map) = 0;
    /// Without a map: a failed check, and null.
    virtual engine::TileMap* GetMap() = 0;
    /// In map units; zero without a map.
    virtual engine::Size GetMapSize() = 0;

    /// Blocks all touches until the matching `Loaded`, and after 100 ms shows the waiting overlay. Calls nest; the
    /// text of the first is shown. Leaving the scene ends the wait.
    virtual void Loading(const std::string& text) = 0;
    /// Ends one level begun by `Loading`; never one begun by `BeginOwnWait`.
    virtual void Loaded() = 0;
    /// Ends every level begun by `Loading`, for an answer that will not come.
    virtual void LoadedAll() = 0;
    /// A level of the same overlay that only `EndOwnWait` with its number ends, or leaving the scene, so that an
    /// answer to something else cannot uncover it. 0 when the layer has left the screen, and nothing waits.
    virtual int BeginOwnWait(const std::string& text) = 0;
    /// Nothing when that level has ended already, with its scene too.
    virtual void EndOwnWait(int wait) = 0;
    virtual bool IsLoading() const = 0;
    /// Whether a level begun by `Loading` is still up, whatever the levels of `BeginOwnWait`.
    virtual bool IsLoadingByHand() const = 0;

    /// Modal dialogs. There is one box of each kind, so a second call replaces the first.
    virtual void ConfirmBox(const std::string& title, const std::string& text, DialogCallback onYes,
                            DialogCallback onNo, const char* yesTitle, const char* noTitle) = 0;
    virtual void AlertBox(const std::string& title, const std::string& text, DialogCallback onYes,
                          const char* yesTitle) = 0;

    /// Binds a direct child of the layout's "pnl_btn", which plays the click and acts when it is pressed. The first
    /// handler for a name stays.
    virtual void RegOnButtonClick(const std::string& widgetName, ButtonHandler handler) = 0;
    /// Has the handle called whenever the layer is drawn, until it leaves the screen.
    virtual void RegDrawCall(const DrawHandle& handle) = 0;
};

}  // namespace tcore
