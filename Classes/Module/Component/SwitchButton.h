/*
 * Declares a two-state button that holds its current state, one sprite for each state and the
 * callback given at creation; the constructor is private, so other code gets an instance through
 * Create.
 */
#pragma once

#include <string>

#include "Module/Interface/IComponent.h"

namespace game {

class SwitchButton final : public ISwitchButton {
public:
    static engine::Ref<SwitchButton> Create(const std::string& onPicture, const std::string& offPicture, bool on,
                                            Callback onSwitch);

private:
    SwitchButton(engine::Sprite* onSprite, engine::Sprite* offSprite, bool on, Callback onSwitch);
    void Show(bool on);
    void Flip();

    bool m_on = false;
    Callback m_onSwitch;
    engine::Ref<engine::Sprite> m_onSprite;
    engine::Ref<engine::Sprite> m_offSprite;
};

}  // namespace game
