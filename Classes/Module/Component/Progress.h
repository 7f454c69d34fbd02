/*
 * Declares the progress bar, whose percent lives in the engine's timer node and nowhere else.
 */
#pragma once

#include <string>

#include "Module/Interface/IComponent.h"
#include "engine/scene/ProgressTimer.h"

namespace game {

class Progress final : public IProgress {
public:
    static engine::Ref<Progress> Create(const std::string& barPicture, const std::string& text, float fullBarSeconds,
                                        const char* rider, float riderY);

    void SetProgress(float percent, bool animate) override;
    void SetProgressCall(tcore::ActionEndCallback call) override { m_onEnd = std::move(call); }
    // During an animation this is the percent now on screen, not the target.
    float GetProgress() const override { return m_bar->percent(); }

private:
    Progress(float fullBarSeconds, float riderY) : m_fullBarSeconds(fullBarSeconds), m_riderY(riderY) {}
    bool init(const std::string& barPicture, const std::string& text, const char* rider);
    void update(float seconds) override;
    engine::Ref<engine::Action> Run(float from, float to) const;

    float m_fullBarSeconds;
    float m_riderY;
    engine::Ref<engine::ProgressTimer> m_bar;
    // Null without a rider; updates are then left off, so update may use it unchecked.
    engine::Ref<engine::Node> m_rider;
    // Kept for later calls, so it runs for each SetProgress that reaches its end.
    tcore::ActionEndCallback m_onEnd;
};

}  // namespace game
