/*
 * Builds a scene's layer from its layout and carries it from entry to exit. `create` runs the init
 * handlers before the layer is on screen; `onEnter` makes it current, and `onTransitionFinished`
 * runs the enter handlers and starts the touch listeners. `onExit` runs the exit handlers and then
 * clears listeners, draw handlers, waits and dialogs. Waits come in two kinds, a plain count and a
 * set of numbered ones, and the overlay stays up until both are empty. Button handlers lie in a
 * table of `Scene` keyed by scene name, not in the layer.
 */
#include "Core/scene/SceneLayer.h"

#include "API/ICore.h"
#include "Core/scene/Dialogs.h"
#include "Core/scene/Scene.h"
#include "Core/scene/WaitingOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TileMap.h"
#include "engine/ui/Widget.h"

namespace tcore {
namespace {

// Negative, so that the map sorts behind the layout root, which is added with no z of its own.
constexpr int kMapZ = -1;

}  // namespace

engine::Ref<SceneLayer> SceneLayer::create(const std::string& name) {
    const auto root = Scene::GetInstance()->LoadLayout(name);
    if (!root) return nullptr;
    engine::Ref<SceneLayer> layer = new SceneLayer(name, root);
    // Comes after the constructor, which empties the scene's button table, so what init handlers
    // register is kept.
    Scene::GetInstance()->Announce(eScene_Init, layer);
    return layer;
}

SceneLayer::SceneLayer(const std::string& name, engine::Node* root) : m_root(root) {
    setName(name);
    Scene::GetInstance()->ForgetButtons(name);
    if (const engine::Node* buttons = root->child("pnl_btn")) {
        for (engine::Node* node : buttons->children()) {
            auto* button = dynamic_cast<engine::Widget*>(node);
            if (!button) continue;
            // Captures a copy of the name and not the layer, since the button may outlive it. Only
            // direct children of the panel that are widgets get a handler.
            button->setTouchHandler(
                [name](engine::Widget& touched, engine::TouchPhase phase) { OnButtonTouched(name, touched, phase); });
        }
    }
    addChild(root);
}

void SceneLayer::RegOnButtonClick(const std::string& widgetName, ButtonHandler handler) {
    // `emplace` keeps the first handler of a widget name; a later one for the same name is ignored
    // until a new layer of the scene empties the table.
    Scene::GetInstance()->ButtonTable(name()).emplace(widgetName, std::move(handler));
}

void SceneLayer::OnButtonTouched(const std::string& scene, engine::Widget& button, engine::TouchPhase phase) {
    // A button acts when the finger goes down, not when it lifts. The sound plays even when no
    // handler is registered.
    if (phase != engine::TouchPhase::Began) return;
    GetCore()->PlayEffect(kClickSound);
    const auto& table = Scene::GetInstance()->ButtonTable(scene);
    const auto found = table.find(button.name());
    if (found == table.end()) return;
    // A module may keep a button, or a clone of it, longer than its layer, so the layer is the one that holds it now.
    ISceneLayer* layer = Scene::GetInstance()->GetCurrentSceneLayer();
    for (engine::Node* node = button.parent(); node; node = node->parent()) {
        if (auto* holder = dynamic_cast<SceneLayer*>(node)) {
            layer = holder;
            break;
        }
    }
    // The handler may switch to a new layer of its own scene, which empties the table it lies in.
    const ButtonHandler handler = found->second;
    handler(GetCore(), layer, &button);
}

void SceneLayer::onEnter() {
    Scene::GetInstance()->SetCurrentLayer(this);
    m_hasLeft = false;
    // A wait begun in an init handler has only been recorded so far, so its overlay starts here
    // with the saved text.
    if (IsLoading()) WaitingOverlay::GetInstance()->Begin(*this, m_waitText);
}

// Only now has the whole layout entered, as the modules' enter handlers expect.
void SceneLayer::onTransitionFinished() {
    Scene::GetInstance()->Announce(eScene_Enter, this);
    ListenToTouches();
}

void SceneLayer::ListenToTouches() {
    const auto single = engine::make<engine::TouchListener>();
    // Hits every point while a wait is open and none otherwise. It asks anew at each test, so
    // waits need not touch the listener.
    single->hitTest = [this](engine::Vec2) { return IsLoading(); };
    const auto multiple = engine::make<engine::MultiTouchListener>();
    multiple->onTouches = [](engine::TouchPhase phase, std::span<const engine::Touch> touches) {
        if (phase != engine::TouchPhase::Began) return;
        for (const engine::Touch& touch : touches) GetCore()->PushEvent(EVENT_SCENE_TOUCH_BEGAN, touch.location);
    };
    m_touchListeners = {single, multiple};
    for (engine::Listener* listener : m_touchListeners) addListener(listener);
}

void SceneLayer::onExit() {
    // Set before the exit handlers run, so a wait they try to begin is refused and a dialog they
    // open goes to the current layer.
    m_hasLeft = true;
    Scene::GetInstance()->Announce(eScene_Exit, this);
    for (engine::Listener* listener : m_touchListeners) removeListener(listener);
    m_touchListeners.clear();
    m_drawHandles.clear();
    m_waitCount = 0;
    m_ownWaits.clear();
    WaitingOverlay::GetInstance()->End();
    Dialogs::GetInstance()->CloseOn(*this);
}

// Only the layer on screen has the overlay: one that is yet to enter begins it then, and one that has left never does.

bool SceneLayer::BeginLevel(const std::string& text) {
    if (m_hasLeft) return false;
    // Runs before the caller adds its level, so `IsLoading` still speaks of the earlier waits.
    // After Loading("a") and Loading("b") the overlay still says "a", and it takes two `Loaded`
    // calls to end it.
    if (!IsLoading()) {
        m_waitText = text;
        if (isRunning()) WaitingOverlay::GetInstance()->Begin(*this, text);
    }
    return true;
}

void SceneLayer::EndLevel() {
    // Runs after the caller has taken its level away, so only the last wait of either kind takes
    // the overlay down.
    if (!IsLoading() && isRunning()) WaitingOverlay::GetInstance()->End();
}

void SceneLayer::Loading(const std::string& text) {
    if (BeginLevel(text)) ++m_waitCount;
}

void SceneLayer::Loaded() {
    // A surplus call changes nothing, which keeps the count from going negative.
    if (m_waitCount == 0) return;
    --m_waitCount;
    EndLevel();
}

void SceneLayer::LoadedAll() {
    if (m_waitCount == 0) return;
    // Drops the levels begun by hand only; a numbered wait that is still open keeps the overlay
    // up.
    m_waitCount = 0;
    EndLevel();
}

int SceneLayer::BeginOwnWait(const std::string& text) {
    // Zero means refused. Real numbers start at 1, so passing the zero on to `EndOwnWait` ends
    // nothing.
    if (!BeginLevel(text)) return 0;
    m_ownWaits.insert(++m_lastOwnWait);
    return m_lastOwnWait;
}

void SceneLayer::EndOwnWait(int wait) {
    // `erase` gives 0 for a number that is unknown or has already ended, so ending a wait twice
    // does not end another one.
    if (m_ownWaits.erase(wait) > 0) EndLevel();
}

ISceneLayer& SceneLayer::DialogHost() {
    return m_hasLeft ? *Scene::GetInstance()->GetCurrentSceneLayer() : *this;
}

void SceneLayer::ConfirmBox(const std::string& title, const std::string& text, DialogCallback onYes,
                            DialogCallback onNo, const char* yesTitle, const char* noTitle) {
    Dialogs::GetInstance()->Confirm(DialogHost(), title, text, {yesTitle, std::move(onYes)},
                                    {noTitle, std::move(onNo)});
}

void SceneLayer::AlertBox(const std::string& title, const std::string& text, DialogCallback onYes,
                          const char* yesTitle) {
    Dialogs::GetInstance()->Alert(DialogHost(), title, text, {yesTitle, std::move(onYes)});
}

void SceneLayer::SetMap(engine::TileMap* map) {
    TCHECK(map);
    // The earlier map leaves the tree first, so the layer holds at most one. Setting the same map
    // again works too, as `m_map` keeps it alive in between.
    if (m_map) m_map->removeFromParent();
    m_map = map;
    addChild(map, kMapZ);
}

engine::TileMap* SceneLayer::GetMap() {
    TCHECK(m_map);
    return m_map;
}

engine::Size SceneLayer::GetMapSize() {
    return m_map ? m_map->size() : engine::Size();
}

void SceneLayer::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    if (m_drawHandles.empty()) return;
    renderer.drawCustom(state, [this, transform = state.transform] {
        // Goes through a copy, because a handler may register another one and so move the vector's
        // storage. The new handler joins in at the next run.
        for (const auto& handle : std::vector(m_drawHandles)) handle(this, transform);
    });
}

}  // namespace tcore
