#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A picture that fills its box from the left: a sliced one grows, a plain one is uncovered.
class LoadingBar : public ImageView {
public:
    static constexpr float kFull = 100;

    float percent() const { return m_percent; }
    /// Held to 0 to 100; what is not a number counts as 0.
    void setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, kFull) : 0; }

protected:
    Ref<Node> copy() const override { return new LoadingBar(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float m_percent = kFull;
};

}  // namespace engine
