#pragma once

#include <array>
#include <functional>

#include "Module/Interface/IResource.h"

namespace game {

/// The animation that closes a battle, in the battle scene's "pnl_ending", and the button that leads on from it.
class Ending {
public:
    enum class Kind { Lose, Win, Draw, End };

    void Load();
    /// The button appears when the animation has played. It takes the ending off the screen and calls `onContinue`.
    /// With `keepPanel` only the animation and the button go, and the panel stays behind the pages that follow.
    void Play(Kind kind, std::function<void()> onContinue, bool keepPanel = false);
    /// The boss's ending: it first takes the boss page away, and its button stays as the layout has it while the
    /// animation plays.
    void PlayBoss(engine::Node* bossPage, std::function<void()> onContinue);
    /// The last animation played, at its last frame, for a page to use as its heading.
    ISpine* Animation() const { return m_animations[static_cast<int>(m_last)]; }

private:
    void Start(Kind kind, std::function<void()> onContinue, bool keepPanel, bool hideButton);

    std::array<engine::Ref<ISpine>, 4> m_animations;
    Kind m_last = Kind::End;
};

}  // namespace game
