/*
 * Draws a player's rank in two forms: a small badge with up to two rows of stars, and a pop-up
 * page that animates the star a battle has changed. ShowRankBadge stands alone and works on the
 * widgets it is given. RankPage needs Load before anything else, since Show and SetButtonVisible
 * use the nodes found there. Show compares the standing before the battle with the present one and
 * picks between a plain count and a row of star slots.
 */
#include "Module/UI/Results/RankPage.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Stars.h"
#include "Module/UI/Common/Widgets.h"
#include "Public/Tools.h"
#include "engine/scene/Action.h"

namespace game {
namespace {

namespace action = engine::action;

constexpr int kStarsInABadgeRow = 3;
constexpr float kBadgeCountFontSize = 30;
constexpr float kPageCountFontSize = 60;

constexpr int kBadgeAction = 7;
constexpr float kBadgeShrunkScale = 0.1f;
constexpr float kStarScale = 1.5f;
constexpr float kStarFlyingScale = 4.5f;
constexpr float kMoveSeconds = 0.3f;

}  // namespace

void ShowRankBadge(Standing standing, engine::ListView* upperRow, engine::ListView* lowerRow, engine::ImageView* badge,
                   engine::Text* name) {
    const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(standing.rankId);
    if (TCHECK(rank, "cant find rank : %d", standing.rankId)) {
        badge->setPicture(RankPicture(*rank));
        if (name) name->setText(rank->rank_name);
    }

    const auto star = engine::make<engine::ImageView>("ui/rank/star_icon.png");
    // A negative star count is drawn as zero.
    const int count = std::max(standing.star, 0);
    // Up to six stars are drawn singly: 5 become three above and two below. From seven on, one
    // star and a number replace them, so 8 gives a star followed by "X 8".
    const bool counted = count > 2 * kStarsInABadgeRow;
    ShowStars(upperRow, star, counted ? 1 : std::min(count, kStarsInABadgeRow));
    ShowStars(lowerRow, star, counted ? 0 : count - kStarsInABadgeRow);
    if (counted) upperRow->addChild(MakeStarText(tools::Format("   X %d", count), kBadgeCountFontSize));

    // A single row stands at half the height of its panel; two rows stay where the layout has them.
    const bool twoRows = !counted && count > kStarsInABadgeRow;
    if (!upperRow->parent() || count == 0 || twoRows) return;
    const float middle = upperRow->parent()->size().height / 2;
    // The distance from the row's anchor to its centre. With the anchor at 0, a row 40 high and a
    // panel 100 high, it is 20, so the row is placed at 30 and covers 30 to 70.
    const float toCentre = (0.5f - upperRow->anchor().y) * upperRow->size().height;
    upperRow->setPosition({upperRow->position().x, middle - toCentre});
}

void RankPage::Load() {
    m_page = LoadPiece("endrank", "pnl_info");
    m_stars = Find(m_page, "lsv_star");
    m_slotTemplate = Find(m_page, "pnl_star");
}

void RankPage::Show(Standing before, Standing now, std::function<void()> onContinue) {
    ShowPopUp(m_page);
    OnPress(m_page, "btn_continue_to_reward", [this, onContinue = std::move(onContinue)] {
        // The page is taken down before onContinue runs, so the next page does not open on top of
        // it.
        m_page->removeFromParent();
        onContinue();
    });

    const oRankConfig* rank = g_config->GetAllRankInfo().GetRankById(now.rankId);
    PulseBadge(rank ? RankPicture(*rank) : "");
    SetText(m_page, "txt_rank", rank ? rank->rank_name : "");
    m_stars->removeAllChildren();
    // With an unknown rank the page stays open without stars, and its button works because it was
    // bound above.
    if (!rank) return;
    if (rank->star_count > kMostStarsInARow) {
        ShowStarCount(m_stars, m_slotTemplate, now.star, kPageCountFontSize);
    } else {
        ShowStarChange(before, now, rank->star_count - 1);
    }
    // Has to follow the filling of the row, as the width depends on what it contains.
    FitWidthToRows(m_stars);
}

void RankPage::SetButtonVisible(bool visible) {
    SetVisible(m_page, "btn_continue_to_reward", visible);
}

void RankPage::PulseBadge(const std::string& picture) {
    SetPicture(m_page, "rank_icon", picture);
    // The badge shrinks to a tenth of its size, and the callback then sets it back to full size at
    // one stroke.
    g_core->RunActionWithEndCallback(kBadgeAction, Find(m_page, "rank_icon"),
                                     action::scaleTo(kMoveSeconds, kBadgeShrunkScale), 0,
                                     [](tcore::ICore*, int, engine::Node* badge, long long) { badge->setScale(1); });
    g_core->PlayEffect("audio/ui_reward.mp3");
}

void RankPage::ShowStarChange(Standing before, Standing now, int slots) {
    const bool sameRank = before.rankId == now.rankId;
    // Within one rank the larger count is drawn, so that a star just lost still has an icon to fly
    // away.
    ShowStarSlots(m_stars, m_slotTemplate, "star_icon", slots, sameRank ? std::max(before.star, now.star) : now.star);

    // The smaller count is also the zero-based index of the first star that differs: from 2 to 3
    // stars, or from 3 to 2, it is index 2, the third star.
    const int changed = std::min(before.star, now.star);
    // Star counts of different ranks cannot be compared, so a change of rank is not animated. The
    // range checks keep the index within the slots that exist.
    if (!sameRank || before.star == now.star || changed < 0 || changed >= std::ssize(m_stars->children())) return;
    engine::Node* star = Find(m_stars->children()[changed], "star_icon");
    if (now.star > before.star) {
        star->setScale(kStarFlyingScale);
        star->runAction(action::scaleTo(kMoveSeconds, kStarScale));
    } else {
        star->setScale(kStarScale);
        // Growing and fading run at the same time, the reverse of the way a won star lands.
        star->runAction(
            action::spawn({action::scaleTo(kMoveSeconds, kStarFlyingScale), action::fadeOut(kMoveSeconds)}));
    }
}

}  // namespace game
