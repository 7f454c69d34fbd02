/*
 * Makes the game's controls and widgets and hands them out as interface references. Initialize
 * publishes the object through g_component, and Launch registers its touch-hold handlers with the
 * core. The stick and the skill buttons are also remembered here, so that they can be found or
 * taken off the screen later; the other widgets are kept only by whoever asked for them.
 */
#include "Module/Component/Component.h"

#include <utility>

#include "API/ICore.h"
#include "Module/Component/IconPanel.h"
#include "Module/Component/JoyButton.h"
#include "Module/Component/JoyStick.h"
#include "Module/Component/NetSprite.h"
#include "Module/Component/Progress.h"
#include "Module/Component/SwitchButton.h"
#include "Module/Component/Tank.h"
#include "Module/Interface/Config/BattleTables.h"

namespace game {
namespace {

// Time for a sweep over the whole bar. Progress scales it by the distance, so a step from 20 to 70
// takes half a second.
constexpr float kFullBarSeconds = 1;

}  // namespace

Component::~Component() {
    // Sticks and loading sprites keep state at file level, which would outlive this object unless
    // dropped here.
    JoyStick::ForgetRememberedAngle();
    Tank::ForgetAimedMarker();
    NetSprite::ForgetLoading();
}

bool Component::Initialize(tcore::ICore*) {
    g_component = this;
    return true;
}

bool Component::Launch(tcore::ICore* core) {
    core->RegisterEvent(EVENT_SCREEN_TOUCH_HOLD, HANDLER(Component::on_screen_touch_hold));
    core->RegisterEvent(EVENT_SCREEN_TOUCH_HOLD_OVER, HANDLER(Component::on_screen_touch_hold_over));
    return true;
}

engine::Ref<IJoyStick> Component::CreateJoyStick() {
    if (!m_stick) m_stick = JoyStick::Create();
    // The same stick is handed out again, so it leaves its old parent before the caller adds it to
    // a new one.
    if (m_stick) m_stick->removeFromParent();
    return m_stick;
}

engine::Ref<IJoyButton> Component::CreateJoyButton(const btConfig& config) {
    engine::Ref<IJoyButton> button = JoyButton::Create(config);
    // Creation fails without a skill, so config.skill is read only when it is set. A second button
    // for one skill takes the first one's place in the map.
    if (button) m_buttons[static_cast<int>(config.skill->skill_id)] = button;
    return button;
}

IJoyButton* Component::QueryJoyButton(int skillId) {
    const auto found = m_buttons.find(skillId);
    return found == m_buttons.end() ? nullptr : found->second.get();
}

void Component::ClearJoyButton() {
    // The map is emptied before the loop, so a lookup made meanwhile finds nothing, while the old
    // entries keep the buttons alive until the loop is done.
    for (const auto& [skillId, button] : std::exchange(m_buttons, {})) button->removeFromParent();
}

void Component::ClearJoyStick() {
    if (m_stick) m_stick->removeFromParent();
    m_stick = nullptr;
}

engine::Ref<IIconPanel> Component::CreateIconPanel(engine::Size cell, int rows, int columns) {
    return IconPanel::Create(cell, rows, columns);
}

engine::Ref<ITank> Component::CreateTank(long long objectId, int tankId, int skinId) {
    return Tank::Create(objectId, tankId, skinId);
}

engine::Ref<IProgress> Component::CreateProgress(const std::string& barPicture, const std::string& text,
                                                 const std::string& /*caption*/, const char* rider, float riderY) {
    return Progress::Create(barPicture, text, kFullBarSeconds, rider, riderY);
}

engine::Ref<INetSprite> Component::CreateNetSprite(const std::string& url) {
    return NetSprite::Create(url);
}

engine::Ref<ISwitchButton> Component::CreateSwitchButton(const std::string& onPicture, const std::string& offPicture,
                                                         bool on, ISwitchButton::Callback onSwitch) {
    return SwitchButton::Create(onPicture, offPicture, on, std::move(onSwitch));
}

}  // namespace game
