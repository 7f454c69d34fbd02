/*
 * Fills a pop-up with one cell for each head board in the config, and lets the player put one on
 * or buy it. A press pushes an event, the event sends a web request, and only the reply changes
 * the account, after which the cells are shown anew from it. A purchase also sends the request to
 * put the board on, so its reply leads into the other path. Launch loads the layout that Show
 * needs.
 */
#include "Module/UI/Friend/HeadBoardChooser.h"

#include "Module/Interface/IConfig.h"
#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Money.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Friend/PlayerDetailPanel.h"

namespace game {
namespace {

// Each value ties a WebRequest to the handler registered for its reply, so both must use the same
// one.
enum Request { kPutOn = 63, kBuy = 64 };

// Prices below zero are marks, not amounts: -1 lets everyone wear the board, and -2 replaces the
// buy button with txt_gain_des.
constexpr int kFreeForAll = -1;
constexpr int kNotForSale = -2;
constexpr int kCodeNotOwned = 42;

constexpr Refusal kBuyRefusals[] = {
    {kCodeShortOfDiamonds, "Insufficient diamond"}, {41, "You got that icon frame, no repeated purchase"}, kTokenError};

// The parts of a cell that do not change while it is shown; ShowCellState does the rest. The
// handlers keep a reference to `board`, so it must outlive the cell and not be a temporary copy. A
// price of -1 or -2 is written too, but its button stays hidden.
void FillCell(const engine::Node* cell, const oHeadboardConfig& board) {
    SetPicture(cell, "img_head_board", PicturePath(board.res));
    SetText(cell, "btn_buy_board/txt_tank_price", board.price);
    OnPress(cell, "btn_use", [&board] { g_core->PushEvent(EVENT_REQUEST_USE_HEAD_BOARD, board.id); });
    OnPress(cell, "btn_buy_board", [&board] {
        // Checked at the press and not when the cell is made, so diamonds gained or spent
        // meanwhile count.
        if (g_gamedata->GetAccountInfo().diamond < board.price) return OfferDiamonds();
        g_core->PushEvent(EVENT_REQUEST_BUY_HEAD_BOARD, board.id);
    });
}

bool IsWorn(const oHeadboardConfig& board) {
    return board.id == g_gamedata->GetAccountInfo().head_board;
}

bool MayWear(const oHeadboardConfig& board) {
    return board.price == kFreeForAll || g_gamedata->GetAccountInfo().head_boards.contains(board.id);
}

// A cell is worn, wearable or locked. Unowned at a price of 50 it shows img_locked and
// btn_buy_board, at -2 img_locked and txt_gain_des, at -1 btn_use. Being worn comes first, so the
// worn board is never drawn as locked.
void ShowCellState(const engine::Node* cell, const oHeadboardConfig& board) {
    const bool worn = IsWorn(board);
    const bool locked = !worn && !MayWear(board);
    SetVisible(cell, "img_selected", worn);
    SetVisible(cell, "btn_use", !worn && !locked);
    SetVisible(cell, "img_locked", locked);
    SetVisible(cell, "btn_buy_board", locked && board.price != kNotForSale);
    SetVisible(cell, "txt_gain_des", locked && board.price == kNotForSale);
}

}  // namespace

void HeadBoardChooser::Launch() {
    m_layout = LoadLayout("head_board");
    // Closing only takes the layout off the screen; m_layout keeps it for the next Show.
    OnPress(m_layout, "pnl_select_head_board/btn_close", [this] { m_layout->removeFromParent(); });
    g_core->RegisterEvent(EVENT_REQUEST_USE_HEAD_BOARD, HANDLER(HeadBoardChooser::on_request_use_head_board));
    g_core->RegisterEvent(EVENT_REQUEST_BUY_HEAD_BOARD, HANDLER(HeadBoardChooser::on_request_buy_head_board));
    RegisterReply(kPutOn, HANDLER(HeadBoardChooser::OnPutOn));
    RegisterReply(kBuy, HANDLER(HeadBoardChooser::OnBought));
}

void HeadBoardChooser::Show(tcore::ISceneLayer* layer) {
    layer->GetUIRoot()->addChild(m_layout);
    const engine::Node* panel = Find(m_layout, "pnl_select_head_board");
    const engine::Node* cellTemplate = Find(panel, "pnl_head_board");

    // Each Show makes new clones, so the cells of the last one are dropped here and FillLines
    // replaces their lines in the list.
    m_cells.clear();
    std::vector<engine::Ref<engine::Node>> cells;
    for (const auto& [id, board] : g_config->GetAllHeadboardConfig()) {
        cells.push_back(cellTemplate->clone());
        FillCell(cells.back(), board);
        ShowCellState(cells.back(), board);
        m_cells.emplace(id, cells.back());
    }
    engine::Node* list = Find(panel, "lsv_outer");
    FillLines(list, Find(panel, "lsv_inner"), cells, ItemsPerLine(list, cellTemplate));
}

// Before the first Show there are no cells, and nothing happens. The ids were taken from the same
// config, which is why `at` is expected to find them.
void HeadBoardChooser::update_head_board_btn() {
    for (const auto& [id, cell] : m_cells) {
        const oHeadboardConfig& board = g_config->GetAllHeadboardConfig().at(id);
        TCHECK(!IsWorn(board) || MayWear(board), "dont't have headboard");
        ShowCellState(cell, board);
    }
}

void HeadBoardChooser::on_request_use_head_board(tcore::ICore*, int id) {
    WebRequest(kPutOn, "/tank/picktank/set_head_board", this).Account().Token().Param("head_board", id).Send("");
}

void HeadBoardChooser::on_request_buy_head_board(tcore::ICore*, int id) {
    WebRequest(kBuy, "/tank/picktank/buy_head_board", this, 0, WebRequest::Spends::Yes)
        .Account()
        .Token()
        .Param("head_board", id)
        .Send("");
}

void HeadBoardChooser::OnPutOn(const Reply& reply) {
    // btn_use is visible only for a board the player may wear, and a purchase adds the board to
    // the account before asking to put it on.
    TCHECK(reply.Code() != kCodeNotOwned, "impossible");
    if (!reply.Succeeded()) return ShowTokenError(reply);
    const std::optional<int> id = reply.Value().TextInt();
    if (!id) return;
    // Set before the cells are updated, because IsWorn reads it. A value that is no number has
    // already returned and leaves the old board on.
    g_gamedata->GetAccountInfo().head_board = *id;
    update_head_board_btn();
    m_detail.ShowNewHeadBoard(*id);
}

void HeadBoardChooser::OnBought(const Reply& reply) {
    if (!reply.Succeeded()) return ShowRefusal("Note", kBuyRefusals, reply);
    const std::optional<int> id = reply.Value().TextInt();
    if (!id) return;

    // The reply has no balance, so the price is taken off here.
    AccountInfo& account = g_gamedata->GetAccountInfo();
    const oHeadboardConfig* board = g_config->GetAllHeadboardConfig().GetHeadboardConfig(*id);
    // insert reports true only for a board not yet owned, so a repeated reply takes no second
    // payment. The test for a positive price keeps the marks out, as subtracting -1 would add a
    // diamond. With 120 diamonds and a price of 50, 70 are left; with 30 the floor makes it 0.
    if (account.head_boards.insert(*id).second && board && board->price > 0) {
        account.diamond = std::max(0, ClampedSum(account.diamond, -board->price));
        // Every screen with a money bar redraws it on this event.
        g_core->PushEvent(EVENT_STORE_GOLD_CONVERT_SUCCESS);
    }
    update_head_board_btn();
    // The bought board is put on without another press. Until that reply comes, its cell offers
    // btn_use.
    on_request_use_head_board(g_core, *id);
    ShowNotice("Purchased successfully");
}

}  // namespace game
