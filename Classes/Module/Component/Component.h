/*
 * Declares the module object behind IComponent, a factory that keeps hold of one stick and of the
 * latest button for a skill. CreateJoyStick returns the kept stick until ClearJoyStick drops it,
 * after which the next call makes a new one.
 */
#pragma once

#include <map>

#include "Module/Interface/IComponent.h"

namespace game {

class Component final : public IComponent {
public:
    ~Component() override;

    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    engine::Ref<IJoyStick> CreateJoyStick() override;
    engine::Ref<IJoyButton> CreateJoyButton(const btConfig& config) override;
    // Null for a skill without a button. The pointer holds no reference, so it must not be kept
    // beyond ClearJoyButton.
    IJoyButton* QueryJoyButton(int skillId) override;
    void ClearJoyButton() override;
    void ClearJoyStick() override;

    engine::Ref<IIconPanel> CreateIconPanel(engine::Size cell, int rows, int columns) override;
    engine::Ref<ITank> CreateTank(long long objectId, int tankId, int skinId) override;
    engine::Ref<IProgress> CreateProgress(const std::string& barPicture, const std::string& text,
                                          const std::string& caption, const char* rider, float riderY) override;
    engine::Ref<INetSprite> CreateNetSprite(const std::string& url) override;
    engine::Ref<ISwitchButton> CreateSwitchButton(const std::string& onPicture, const std::string& offPicture, bool on,
                                                  ISwitchButton::Callback onSwitch) override;

private:
    void on_screen_touch_hold(tcore::ICore*) {}
    void on_screen_touch_hold_over(tcore::ICore*) {}

    // Null until the first CreateJoyStick and again after ClearJoyStick.
    engine::Ref<IJoyStick> m_stick;
    std::map<int, engine::Ref<IJoyButton>> m_buttons;  ///< by skill id
};

}  // namespace game
