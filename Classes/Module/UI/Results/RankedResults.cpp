/*
 * Leads the player from the end of a chaos or team battle through its result pages to the lobby. A
 * settlement starts the ending animation, and TakeResults then stores the player's own row in
 * m_own, books it and hands all rows to the data page. From there each page's continue button
 * opens the next one. The later pages read m_own and the entry values in the shared Pages, so
 * those must be set before the battle's result is applied to the account.
 */
#include "Module/UI/Results/RankedResults.h"

#include "Module/Common/Analytics.h"
#include "Module/Common/BattleObjects.h"
#include "Module/Common/Reply.h"
#include "Module/Interface/IGame.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Game.pb.h"

namespace game {
namespace {

// OnTimer tells the pages apart by these ids, so they must differ from one another.
enum ButtonTimer { kDataPageTimer = 27, kRankPageTimer = 29, kRewardPageTimer = 31, kLevelUpPageTimer = 32 };
constexpr int kButtonDelayMs = 1000;

constexpr std::string_view kChaosButton = "pnl_center/btn_continue_to_rank";
constexpr std::string_view kTeamButton = "pnl_center_teamwar/btn_continue_to_rank_teamwar";
constexpr float kHeadingScale = 0.5f;

void GoToLobby() {
    g_core->ReplaceScene("main");
}

/// By the player's own row, which need not be complete; the neutral one when there is none.
Ending::Kind TeamEnding(const std::string& json) {
    const Reply reply(json);
    // An unreadable reply gives the neutral ending, so that the player is told neither victory nor
    // defeat.
    if (!reply.Succeeded()) return Ending::Kind::End;
    for (const JsonNode& row : reply.Value().Items()) {
        // The outcome is taken straight from the row, because ReadPlayerResults would drop a row
        // that lacks some unrelated field.
        const std::optional<int> outcome = row["rank_num"].TextInt();
        if (!outcome || row["account"].TextInt64() != HostId()) continue;
        if (IsTeamWin(*outcome)) return Ending::Kind::Win;
        if (*outcome == draw) return Ending::Kind::Draw;
        return *outcome == failed ? Ending::Kind::Lose : Ending::Kind::End;
    }
    return Ending::Kind::End;
}

}  // namespace

void RankedResults::Load() {
    m_chaosPage = LoadPiece("enddata", "pnl_datacount");
    m_rankPage.Load();
    m_teamPage = LoadPiece("enddata_teamwar", "pnl_datacount_teamwar");
}

// Buttons hidden here come back through OnTimer. The level-up page is not among them, as
// LeaveRewardPage hides its button just before showing it.
void RankedResults::HidePageButtons() {
    SetVisible(m_chaosPage, kChaosButton, false);
    m_rankPage.SetButtonVisible(false);
    m_pages.rewards.SetButtonVisible(false);
}

// The timer object is this class itself, and the id decides which button OnTimer reveals.
void RankedResults::StartButtonTimer(int id) {
    g_core->StartTimer(this, id, kButtonDelayMs, 1, kButtonDelayMs);
}

void RankedResults::OnTimer(tcore::ICore*, int id, const tcore::IContext&, long long) {
    switch (id) {
        case kDataPageTimer: return SetVisible(m_chaosPage, kChaosButton, true);
        case kRankPageTimer: return m_rankPage.SetButtonVisible(true);
        case kRewardPageTimer: return m_pages.rewards.SetButtonVisible(true);
        case kLevelUpPageTimer: return m_pages.levelUp.SetButtonVisible(true);
        default: return;
    }
}

void RankedResults::ChaoswarSettlement(const oSERVER_GAME_SETTLEMENT& settlement) {
    // A settlement with an error code is not read: the neutral ending plays, nothing is booked,
    // and the lobby follows.
    if (settlement.code() != ERROR_NO_ERROR) return m_pages.ending.Play(Ending::Kind::End, GoToLobby);
    ChaoswarOver();
    // Filling the page does not show it; that is left to the callback ChaoswarOver has given to
    // the ending.
    FillChaosPage(TakeResults(settlement, false));
}

void RankedResults::ChaoswarOver() {
    m_pages.ending.Play(Ending::Kind::End, [this] {
        StartButtonTimer(kDataPageTimer);
        ShowDataPage(m_chaosPage, kChaosButton);
    });
}

void RankedResults::TeamwarSettlement(const oSERVER_GAME_SETTLEMENT& settlement) {
    // Worked out before the error check, so that a settlement with an error still plays the ending
    // its row tells of.
    const Ending::Kind ending = TeamEnding(settlement.aws());
    if (settlement.code() != ERROR_NO_ERROR) return m_pages.ending.Play(ending, GoToLobby);
    switch (ending) {
        case Ending::Kind::Win: TeamwarSuccessOver(); break;
        case Ending::Kind::Draw: TeamwarDrawOver(); break;
        case Ending::Kind::Lose: TeamwarFailOver(); break;
        // Without a known outcome the data page is still shown, since the rows of the other
        // players may be readable.
        case Ending::Kind::End: m_pages.ending.Play(ending, [this] { ShowTeamPage(); }); break;
    }
    FillTeamPage(TakeResults(settlement, true));
}

void RankedResults::TeamwarSuccessOver() {
    m_pages.ending.Play(Ending::Kind::Win, [this] { ShowTeamPage(); });
}

void RankedResults::TeamwarDrawOver() {
    m_pages.ending.Play(Ending::Kind::Draw, [this] { ShowTeamPage(); });
}

void RankedResults::TeamwarFailOver() {
    m_pages.ending.Play(Ending::Kind::Lose, [this] { ShowTeamPage(); });
}

void RankedResults::ShowTeamPage() {
    // The ending's own animation is reused as the title, at half size. Where there is none, the
    // page appears without a heading.
    if (ISpine* heading = m_pages.ending.Animation()) {
        ShowCentred(Find(m_teamPage, "pnl_title"), heading);
        heading->setScale(kHeadingScale);
    }
    ShowDataPage(m_teamPage, kTeamButton);
}

// Reads the rows, keeps the player's own and books it at once. Booking does not wait for the
// pages, so the account is up to date even if the player never clicks through them.
std::vector<PlayerResult> RankedResults::TakeResults(const oSERVER_GAME_SETTLEMENT& settlement, bool isTeamBattle) {
    std::vector<PlayerResult> results = ReadPlayerResults(settlement.aws(), isTeamBattle);
    // Cleared first, because a row left from an earlier battle would send the player through pages
    // with old figures.
    m_own.reset();
    if (const auto own = std::ranges::find(results, HostId(), &PlayerResult::account); own != results.end()) {
        m_own = *own;
        isTeamBattle ? TrackTeamResult(*own) : TrackChaosResult(*own);
        ApplyToAccount(*own, isTeamBattle, m_pages.levelAtEntry);
    }
    return results;
}

void RankedResults::FillChaosPage(const std::vector<PlayerResult>& results) {
    const engine::Node* centre = Find(m_chaosPage, "pnl_center");
    auto* list = Find<engine::ListView>(centre, "lsv_rate");
    list->removeAllChildren();
    // Stays 0 when the player has no row, which treats the first row as the one to keep in sight.
    int ownRow = 0;
    for (int index = 0; const PlayerResult& result : results) {
        const engine::Node* row = AddRow(list, Find(centre, "pnl_rateitem"));
        ShowPlayerResult(row, result);
        SetText(row, "txt_rate", result.place);
        SetText(row, "txt_grade", result.gameLevel);
        // Every second row gets a background, beginning with the second.
        SetVisible(row, "img_bg", index % 2 == 1);
        if (result.account == HostId()) ownRow = index;
        ++index;
    }
    SetText(centre, "txt_title", m_own ? std::to_string(m_own->place) : "-");
    // The player's own row is in sight, below as many of the better ones as fit.
    const int rowsInSight =
        static_cast<int>(list->size().height / std::max(Find(centre, "pnl_rateitem")->size().height, 1.f));
    // If 5 rows fit and the player's row has index 7, the list jumps to index 3 and shows 3 to 7,
    // with his row at the bottom.
    list->jumpToRow(ownRow + 1 - rowsInSight);
}

// Splits the rows between two camps and adds up each camp's score. The sums are wider than a
// single score, so that adding many of them does not overflow.
void RankedResults::FillTeamPage(const std::vector<PlayerResult>& results) {
    struct Camp {
        engine::Node* panel;
        engine::Node* list;
        long long total = 0;
    };
    const engine::Node* centre = Find(m_teamPage, "pnl_center_teamwar");
    Camp red{Find(centre, "lsv_rate_all/pnl_red"), Find(centre, "lsv_rate_all/pnl_red/lsv_rate_red")};
    Camp blue{Find(centre, "lsv_rate_all/pnl_blue"), Find(centre, "lsv_rate_all/pnl_blue/lsv_rate_blue")};
    red.list->removeAllChildren();
    blue.list->removeAllChildren();

    const long long redGroup = g_gamedata->GetWarInfo().start_group_id();
    for (const PlayerResult& result : results) {
        // Rows of the war's start group are red; a row with any other group goes to blue.
        Camp& camp = result.group == redGroup ? red : blue;
        const engine::Node* row = AddRow(camp.list, Find(centre, "pnl_rateitem_teamwar"));
        ShowPlayerResult(row, result);
        SetText(row, "txt_assist", result.assists);
        const IObject* tank = FindTank(result.account);
        // The level is read from the tank object. If that is gone, the text keeps what the row
        // template holds.
        if (tank) SetText(row, "txt_level", tank->GetAttrInt64(dc::player::ingame_level));
        camp.total += result.score;
    }

    // The host's object decides the player's side, and his own row stands in for it. With neither,
    // isRed is false and blue is labelled as his party.
    const bool isRed = Host() ? Host()->GetAttrInt64(dc::player::group) == redGroup : m_own && m_own->group == redGroup;
    SetText(red.panel, "txt_team", isRed ? "Our party" : "Enemy");
    SetText(blue.panel, "txt_team", isRed ? "Enemy" : "Our party");
    SetText(red.panel, "txt_score", red.total);
    SetText(blue.panel, "txt_score", blue.total);
    // Without rows both sums are 0, and tracking that would report an even battle that nobody
    // played.
    if (const IObject* battle = g_game->GetBattle(); battle && !results.empty()) {
        // The difference is tracked without its sign: 300 against 450 gives 150, whichever camp
        // won.
        TrackFor(battle->GetID(), "teamwar_score_between_winner_and_loser", std::abs(red.total - blue.total));
    }
}

void RankedResults::ShowDataPage(engine::Node* page, std::string_view button) {
    ShowPopUp(page);
    // The handler holds a plain pointer to the page. It stays valid after removeFromParent because
    // m_chaosPage or m_teamPage still owns a reference.
    OnPress(page, button, [this, page] {
        page->removeFromParent();
        on_click_btn_continue_to_rank();
    });
}

void RankedResults::on_click_btn_continue_to_rank() {
    // Rank, reward and level-up pages are about the player alone, so without his row the way ends
    // here.
    if (!m_own) return GoToLobby();
    StartButtonTimer(kRankPageTimer);
    // The old standing has to come from the entry values, since the account was already updated in
    // TakeResults.
    m_rankPage.Show(m_pages.standingAtEntry, m_own->standing, [this] { on_click_btn_continue_to_reward(); });
}

void RankedResults::on_click_btn_continue_to_reward() {
    if (!m_own) return GoToLobby();
    StartButtonTimer(kRewardPageTimer);
    m_pages.rewards.ShowAfterBattle(m_own->gold, m_own->rewardExp, m_own->chipId, m_own->battlesLeft,
                                    [this] { LeaveRewardPage(); });
}

void RankedResults::LeaveRewardPage() {
    // Compared with the level at entry, because the account's level already equals the new one.
    // From 4 to 5 the level-up page follows; at an unchanged 5 the lobby does.
    if (!m_own || m_own->accountLevel <= m_pages.levelAtEntry) return GoToLobby();
    m_pages.levelUp.SetButtonVisible(false);
    StartButtonTimer(kLevelUpPageTimer);
    m_pages.levelUp.Show(m_own->accountLevel, GoToLobby);
}

}  // namespace game
