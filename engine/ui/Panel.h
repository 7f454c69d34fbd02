#pragma once

#include "engine/ui/ImageView.h"

namespace engine {

/// A widget that holds others, on a colour, a picture or nothing. With `setTouchEnabled(true)` it keeps touches from
/// what lies behind it, and with `setClipsChildren(true)` it cuts its children off at its edges.
class Panel : public ImageView {
public:
    void setFill(Color fill) { m_fill = fill; }

protected:
    Ref<Node> copy() const override { return new Panel(*this); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Color m_fill{0, 0, 0, 0};
};

}  // namespace engine
