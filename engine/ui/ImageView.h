#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a picture in its box. One without a size takes the size of its first picture.
class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(const std::string& path) { setPicture(path); }

    const std::string& picture() const { return m_picture.path(); }
    /// An empty path shows nothing. A picture that cannot be loaded leaves the old one, and gives false.
    bool setPicture(const std::string& path);
    void setFit(Fit fit);
    /// The borders of the picture that keep their size when it is stretched.
    void setSlice(Insets slice) { m_framing.slice = slice; }
    /// Shows the picture without its colours.
    void setGrey(bool grey) { m_grey = grey; }
    bool isGrey() const { return m_grey; }

protected:
    const Picture& ownPicture() const { return m_picture; }
    const Framing& framing() const { return m_framing; }
    Paint paint() const { return {.color = color(), .grey = m_grey}; }
    Ref<Node> copy() const override { return new ImageView(*this); }
    void onEnter() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void followPicture();

    Picture m_picture;
    Framing m_framing;
    bool m_grey = false;
};

}  // namespace engine
