/*
 * Shows the objects of a battle as dots on a small map. InitMinimap attaches the layout to the
 * scene's UI and sets the scale, InsertShower adds a hidden dot for an object and hooks its
 * position and death state, and Show places and reveals it. From then on the callbacks move the
 * dot and hide it during death. A dot goes when its object is destroyed, and all of them go when a
 * battle scene is left.
 */
#include "Module/Minimap/Minimap.h"

#include <algorithm>

#include "API/ICore.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IFsm.h"
#include "Module/Interface/IGame.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Numbers.h"
#include "engine/scene/Sprite.h"

namespace game {
namespace {

/// What the shorter side of a map spans.
constexpr float kSide = 300;

struct DotLook {
    eMiniShowType kind;
    const char* picture;
};

constexpr DotLook kDotLooks[] = {
    {eMiniShow_Self, "texture/dot_self.png"},
    {eMiniShow_Teammate, "texture/dot_teammate.png"},
    {eMiniShow_Enemy, "texture/dot_enemy.png"},
    {eMiniShow_Guard, "texture/dot_guard.png"},
    {eMiniShow_Elite, "texture/dot_elite.png"},
    {eMiniShow_EnemyTower, "texture/dot_enemy_t.png"},
    {eMiniShow_TeammateTower, "texture/dot_teammate_t.png"},
};

engine::Ref<engine::Sprite> MakeDot(eMiniShowType kind) {
    const DotLook* look = std::ranges::find(kDotLooks, kind, &DotLook::kind);
    // A kind without a row in the table gets no dot, and InsertShower then registers no callbacks
    // for it.
    if (look == std::end(kDotLooks)) return nullptr;
    return engine::Sprite::load(look->picture);
}

}  // namespace

bool Minimap::Initialize(tcore::ICore*) {
    g_minimap = this;
    return true;
}

bool Minimap::Launch(tcore::ICore* core) {
    g_dccenter->RegisterAnyDestoryedCall(HANDLER(Minimap::OnObjectDestoryed));
    for (const char* name : kBattleScenes) {
        core->RegisterSceneEvent(name, tcore::eScene_Exit, HANDLER(Minimap::on_scene_exit));
    }
    return true;
}

void Minimap::InitMinimap() {
    if (!TCHECK(g_game->GetBattle())) return;
    // Clears away an earlier minimap first, so that a second call does not leave two on screen.
    ReleaseMinimap();
    tcore::ISceneLayer* layer = g_core->GetCurrentSceneLayer();
    m_node = LoadLayout("minimap");
    m_node->setAnchor(engine::kCentre);
    Find(layer->GetUIRoot(), "pnl_base/node_mini_map")->addChild(m_node);

    const engine::Size size = layer->GetMapSize();
    // A map of 6000 by 4000 gives 300 / 4000 = 0.075, so its longer side spans 450.
    m_scale = static_cast<float>(tools::Ratio(kSide, std::min(size.width, size.height)));
}

void Minimap::ReleaseMinimap() {
    if (m_node) m_node->removeFromParent();
    m_node = nullptr;
    // The dots are children of the node and left the screen with it; this drops the remaining
    // references.
    m_dots.clear();
}

void Minimap::on_scene_exit(tcore::ICore*, tcore::ISceneLayer*) {
    ReleaseMinimap();
}

void Minimap::InsertShower(IObject* object, eMiniShowType kind) {
    const long long id = object->GetID();
    // A second call for the same object changes nothing, not even the kind, and keeps the
    // callbacks from being registered twice.
    if (!m_node || DotOf(id)) return;
    const auto dot = MakeDot(kind);
    if (!dot) return;
    // The dot has no position yet; Show reveals it.
    dot->setVisible(false);
    // The player's own dot lies above the others.
    m_node->addChild(dot, kind == eMiniShow_Self ? 1 : 0);
    m_dots[id] = dot;

    // Whoever moves an object writes "y" last.
    object->TRegAttrModifyCall(dc::player::y, HANDLER(Minimap::OnObjectPositionChanged));
    g_fsm->RegisterStateExecute(id, kStateDeath, HANDLER(Minimap::OnExecuteStateDeath));
    g_fsm->RegisterStateExit(id, kStateDeath, HANDLER(Minimap::OnExitStateDeath));
}

void Minimap::Show(IObject* object) {
    const long long id = object->GetID();
    if (!DotOf(id)) return;
    object->SetAttrFloat(dc::player::y, object->GetAttrFloat(dc::player::y));  // places the dot
    // A dead object's dot stays hidden until OnExitStateDeath.
    SetDotVisible(id, g_fsm->CurrentState(id) != kStateDeath);
}

void Minimap::Hide(IObject* object) {
    SetDotVisible(object->GetID(), false);
}

void Minimap::OnObjectDestoryed(tcore::ICore*, IObject* object) {
    // Takes the entry out of the map and yields its node in one step; the result is empty for an
    // object without a dot.
    if (const auto dot = m_dots.extract(object->GetID())) dot.mapped()->removeFromParent();
}

void Minimap::OnObjectPositionChanged(tcore::ICore*, IObject* object, const dc::layout&, const float&, const float&,
                                      bool) {
    // The call can still come after the dots were released, so the dot is looked up each time.
    if (engine::Node* dot = DotOf(object->GetID())) dot->setPosition(PositionOf(object) * m_scale);
}

bool Minimap::OnExecuteStateDeath(tcore::ICore*, long long id) {
    SetDotVisible(id, false);
    return true;
}

bool Minimap::OnExitStateDeath(tcore::ICore*, long long id) {
    // Leaving death reveals the dot even if Hide was called before.
    SetDotVisible(id, true);
    return true;
}

engine::Node* Minimap::DotOf(long long id) const {
    const auto found = m_dots.find(id);
    return found != m_dots.end() ? found->second.get() : nullptr;
}

void Minimap::SetDotVisible(long long id, bool visible) {
    if (engine::Node* dot = DotOf(id)) dot->setVisible(visible);
}

}  // namespace game
