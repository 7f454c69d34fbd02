#pragma once

#include "engine/ui/Caption.h"
#include "engine/ui/ImageView.h"

namespace engine {

/// A picture with a title, to be pressed. While it is pressed it shrinks a little, children and all. Without
/// pictures of their own, the pressed state is darker and the disabled state grey.
class Button : public ImageView {
public:
    explicit Button(const std::string& picture = {});

    /// Drawn with the slices and the fit of the normal picture.
    void setPressedPicture(const std::string& path);
    void setDisabledPicture(const std::string& path);

    const std::string& title() const { return m_title->text(); }
    void setTitle(std::string title) { m_title->setText(std::move(title)); }
    const Lettering& lettering() const { return m_title.lettering(); }
    void setLettering(const Lettering& lettering) { m_title.setLettering(lettering); }
    /// The room around the title, which shrinks to fit the rest.
    void setPadding(Insets padding);

    void visit(Renderer& renderer, const DrawState& parentState) override;

protected:
    Ref<Node> copy() const override { return new Button(*this); }
    bool isInteractive() const override { return true; }
    void onEnter() override;
    void onResized() override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Picture m_pressedPicture;
    Picture m_disabledPicture;
    Caption m_title;
    Insets m_padding;
};

}  // namespace engine
