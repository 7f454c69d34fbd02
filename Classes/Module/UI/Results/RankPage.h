#pragma once

#include <functional>

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace game {

struct Standing {
    int rankId = 0;
    int star = 0;
};

/// Draws a rank's badge, its stars in two rows, and its name unless `name` is null.
void ShowRankBadge(Standing standing, engine::ListView* upperRow, engine::ListView* lowerRow, engine::ImageView* badge,
                   engine::Text* name);

/// The page that shows the stars a battle has won or lost.
class RankPage {
public:
    void Load();
    /// The button stays as it is.
    void Show(Standing before, Standing now, std::function<void()> onContinue);
    void SetButtonVisible(bool visible);

private:
    void PulseBadge(const std::string& picture);
    void ShowStarChange(Standing before, Standing now, int slots);

    engine::Ref<engine::Node> m_page;
    engine::Ref<engine::Node> m_stars;
    engine::Ref<engine::Node> m_slotTemplate;
};

}  // namespace game
