#pragma once

#include <vector>

#include "Module/Interface/ITeach.h"
#include "engine/scene/Node.h"

namespace game {

/// The pages of pictures that introduce a game mode before its first start.
class Teach final : public ITeach {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

    void ShowNewbieGuide(eMatchType type) override;

private:
    void ShowPage(int page);
    void ShowDots(int current);
    void ShowChoices();
    void Leave();

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::Node> m_dots;
    engine::Ref<engine::Node> m_dotTemplate;
    engine::Ref<engine::Node> m_choicesTemplate;
    eMatchType m_mode = {};
    /// The resource id of each page's picture.
    std::vector<int> m_pages;
};

}  // namespace game
