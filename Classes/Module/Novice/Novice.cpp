/*
 * Leads a new player through a scene's steps, one at a time. Entering a scene picks its guide and
 * the saved progress, ShowReachedStep shows the step which that progress points at, and an
 * accepted touch saves the next index and shows again. Swallows and onNoviceBegan, the guide
 * layer's handlers, do nothing while m_step is null.
 */
#include "Module/Novice/Novice.h"

#include <cmath>

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

constexpr int kLastGuidedLevel = 5;

enum StepType { kTapAnywhere = 0, kTapAtFinger = 1 };

// The box is centred on the step's point and includes its edges: with x 100 and a width of 60,
// touches from 70 to 130 hit.
bool IsAtFinger(const oStep& step, engine::Vec2 touch) {
    return std::abs(touch.x - step.x) <= step.size.width / 2 && std::abs(touch.y - step.y) <= step.size.height / 2;
}

}  // namespace

bool Novice::Initialize(tcore::ICore*) {
    g_novice = this;
    return true;
}

bool Novice::Launch(tcore::ICore* core) {
    core->RegisterAllSceneEvent(tcore::eScene_Enter, HANDLER(Novice::on_scene_enter));
    core->RegisterEvent(EVENT_SWITCH_ACCOUNT, HANDLER(Novice::on_switch_account));
    m_panel.Load();
    m_layer = engine::make<GuideLayer>(HANDLER(Novice::Swallows), HANDLER(Novice::onNoviceBegan));
    return true;
}

void Novice::on_scene_enter(tcore::ICore*, tcore::ISceneLayer* layer) {
    m_step = nullptr;
    if (g_gamedata->GetAccountInfo().level > kLastGuidedLevel) return;
    layer->GetUIRoot()->addChild(m_layer, kGuideZ);

    const AllNoviceConfig& guides = g_config->GetAllNoviceConfig();
    const auto guide = guides.find(layer->GetSceneName());
    m_guide = guide == guides.end() ? nullptr : &guide->second;
    m_reached = engine::settings().integer(GuideProgressSetting(layer->GetSceneName()));
    ShowReachedStep();
}

void Novice::on_switch_account(tcore::ICore*) {
    for (const char* scene : kGuidedScenes) engine::settings().remove(GuideProgressSetting(scene));
}

// Shows nothing without a guide, after the last step, or while the account is below the step's
// level. Progress is kept, so the step can still appear on a later visit.
void Novice::ShowReachedStep() {
    m_panel.Hide();
    m_step = nullptr;
    if (!m_guide || m_reached < 0 || m_reached >= std::ssize(m_guide->steps)) return;
    const oStep& step = m_guide->steps[m_reached];
    if (g_gamedata->GetAccountInfo().level < step.level) return;
    m_step = &step;
    m_panel.Show(step, {step.x, step.y});
}

// A kTapAtFinger step swallows only touches outside the finger's box, so that a tap inside can
// also reach the control underneath.
bool Novice::Swallows(engine::Vec2 touch) const {
    if (!m_step) return false;
    return m_step->type == kTapAnywhere || (m_step->type == kTapAtFinger && !IsAtFinger(*m_step, touch));
}

void Novice::onNoviceBegan(engine::Vec2 touch) {
    if (!m_step) return;
    if (m_step->type != kTapAnywhere && (m_step->type != kTapAtFinger || !IsAtFinger(*m_step, touch))) return;
    engine::settings().setInteger(GuideProgressSetting(m_guide->name), ++m_reached);
    ShowReachedStep();
}

}  // namespace game
