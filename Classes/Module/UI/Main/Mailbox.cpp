/*
 * Loads mails page by page, shows one at a time and credits its attachment once the server
 * confirms the reading. Pulling at an end of the list changes the page number, and a page is
 * requested only if it is not among those already loaded. The opened mail is kept until the
 * confirmation, because the reward is worked out from it and not from the reply. After that the
 * list starts again from its first page.
 */
#include "Module/UI/Main/Mailbox.h"

#include <algorithm>

#include "Module/Interface/IGameData.h"
#include "Module/UI/Common/Notices.h"
#include "Module/UI/Common/Rewards.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "Module/UI/Main/LobbyScene.h"
#include "Module/UI/Main/RewardHandOut.h"

namespace game {
namespace {

constexpr LobbyRequest kMailList{38, "/tank/mail/getmail", "Obtaining e-mail list"};
constexpr LobbyRequest kMailCount{39, "/tank/mail/mailcount", "The e-mail is reading"};
constexpr LobbyRequest kReadMail{
    .id = 40, .path = "/tank/mail/readmail", .waitingText = "The e-mail is reading", .spends = WebRequest::Spends::Yes};

struct Attachment {
    Reward reward;
    std::string picture;
    std::string words;
};

std::optional<Mail_Content> ReadMail(const JsonNode& item) {
    // These two have to be present as texts although their values are not kept. Of the fields that
    // are kept, only the description may be missing.
    if (!item["account"].Text() || !item["authortime"].Text()) return std::nullopt;
    JsonFields fields(item);
    return fields.IfComplete(Mail_Content{.id = static_cast<int>(fields.TextInt64("mailid")),
                                          .title = fields.Text("title"),
                                          .description = item["description"].Text().value_or(""),
                                          .content = fields.Text("content"),
                                          .attachment = fields.Text("assessory")});
}

// The first number is the kind and decides what the second one means: an amount for money, an id
// for a tank. Fewer than two numbers or a kind not listed here give nothing.
std::optional<Reward> ParseAttachment(std::string_view text) {
    const std::vector<int> fields = SplitNumbers(text, ',');
    if (fields.size() < 2) return std::nullopt;
    switch (fields[0]) {
        case eReward_Gold:
        case eReward_Diamond: return Reward{.kind = fields[0], .count = fields[1]};
        case eReward_Chip: return ParseReward(text);
        case eReward_Tank: return Reward{.kind = eReward_Tank, .id = fields[1]};
        default: return std::nullopt;
    }
}

/// Nothing for a kind, a chip or a tank that is unknown.
std::optional<Attachment> AttachmentOf(const Mail_Content& mail) {
    const std::optional<Reward> reward = ParseAttachment(mail.attachment);
    const std::optional<RewardLook> look = reward ? LookOf(*reward) : std::nullopt;
    if (!look) return std::nullopt;
    // A tank is named without a count, while 50 of anything else ends in "x50".
    const std::string count = reward->kind == eReward_Tank ? "" : tools::Format("x%d", reward->count);
    return Attachment{*reward, look->picture, look->name + count};
}

void on_click_btn_mailbox_assessory(const Attachment& attachment) {
    const Reward& reward = attachment.reward;
    switch (reward.kind) {
        case eReward_Gold: GainGold(reward.count); break;
        case eReward_Diamond: GainDiamonds(reward.count); break;
        case eReward_Chip: g_gamedata->GetChipPack().AddChip(reward.id, reward.count); break;
        // Only a tank is left for this branch, since ParseAttachment turns away the kinds it does
        // not list.
        default: GainTank(reward.id); break;
    }
    ShowNotice("You also obtain" + attachment.words);
}

void ShowMailCount(const JsonNode& value) {
    // A count that cannot be read leaves the dot as it is.
    if (const std::optional<int> count = value["count"].TextInt()) ShowInLobby(kMailDot, *count != 0);
}

}  // namespace

void Mailbox::Launch() {
    m_panel = LoadPiece("mailbox", "pnl_mailbox");
    m_list = Find<engine::ListView>(m_panel, "pnl_mail_list/lsv_mails");
    // Has to be read before any mail is opened, because Read moves the button for plain mails and
    // needs this place to put it back.
    m_backPosition = Find(m_panel, "pnl_mail_content/btn_mail_content_back")->position();

    OnPullAtEnd(m_list, true, HANDLER(Mailbox::TurnPage));
    OnRelease(m_panel, "btn_mail_list_close", [this] { Close(); });
    // The id is read at the press, so the button serves whichever mail is open then.
    OnPress(m_panel, "pnl_mail_content/btn_receive", [this] { request_mail_readed(m_openMail.id); });
    OnPress(m_panel, "pnl_mail_content/btn_mail_content_back", [this] { ShowListPage(true); });

    Register(kMailList, HANDLER(Mailbox::OnMailList), [this](int) { request_mail_list(); });
    // Without a repeat, a count that fails in transport is not asked for again.
    Register(kMailCount, ShowMailCount, nullptr);
    Register(kReadMail, HANDLER(Mailbox::OnMailRead), HANDLER(Mailbox::request_mail_readed));
}

void Mailbox::Open() {
    ShowListPage(true);
    ShowPopUp(m_panel);
    Reload();
}

void Mailbox::Close() {
    // The dot follows the rows in the list, without another request for the count.
    ShowInLobby(kMailDot, m_list->rowCount() > 0);
    Dismiss();
}

void Mailbox::Dismiss() {
    m_panel->removeFromParent();
    m_loadedPages.clear();
}

void Mailbox::request_mail_count() {
    Send(kMailCount);
}

void Mailbox::Reload() {
    m_page = 1;
    // The set has to be emptied along with the rows. If page 1 stayed in it, no request would go
    // out and the list would remain empty.
    m_loadedPages.clear();
    m_list->removeAllChildren();
    request_mail_list();
}

void Mailbox::TurnPage(engine::ListView::Edge edge) {
    // The top end goes back a page, but not below 1. Going back to a loaded page sends nothing, as
    // its rows are still in the list.
    m_page = edge == engine::ListView::Edge::Bottom ? m_page + 1 : std::max(1, m_page - 1);
    request_mail_list();
}

void Mailbox::request_mail_list() {
    if (!mail_have_cache(m_page)) Send(kMailList, {{"page", std::to_string(m_page)}});
}

bool Mailbox::mail_have_cache(int page) const {
    return m_loadedPages.contains(page);
}

void Mailbox::OnMailList(const JsonNode& value) {
    const std::vector<JsonNode> items = value["mail"].Items();
    if (items.empty()) {
        // An empty page lies past the end and is not recorded as loaded. After two filled pages a
        // pull asks for page 3, the empty reply sets the number back to 2, and the next pull asks
        // for page 3 again.
        m_page = std::max(1, m_page - 1);
        return;
    }
    const std::optional<int> page = value["page"].TextInt();
    // The server's page number counts, since `m_page` may have moved on meanwhile. Insertion fails
    // for a page already loaded, so a second reply does not add its rows twice.
    if (!page || !m_loadedPages.insert(*page).second) return;

    for (const JsonNode& item : items) {
        const std::optional<Mail_Content> mail = ReadMail(item);
        // A mail that cannot be read is left out, and the rest of the page still appears.
        if (!mail) continue;
        const engine::Node* row = AddRow(m_list, Find(m_panel, "pnl_mail_list/pnl_mail_item"));
        SetText(row, "txt_item_title", mail->title);
        SetText(row, "txt_description", mail->description);
        // The handler owns a copy, because `mail` ends with this turn of the loop.
        OnPress(row, "btn_check", [this, opened = *mail] { Read(opened); });
    }
}

void Mailbox::Read(const Mail_Content& mail) {
    // The receive button and OnMailRead both work from this copy.
    m_openMail = mail;
    ShowListPage(false);
    const engine::Node* page = Find(m_panel, "pnl_mail_content");
    SetText(page, "txt_title", mail.title);
    SetText(page, "txt_content", mail.content);

    const std::optional<Attachment> attachment = AttachmentOf(mail);
    engine::Node* item = Find(page, "pnl_mail_reward_item");
    item->setVisible(attachment.has_value());
    engine::Node* board = Find(item, "img_board");
    // Removes the tank picture that an earlier mail may have left.
    board->removeAllChildren();
    // A tank fills the whole board; the small icon is for money and chips.
    const bool isTank = attachment && attachment->reward.kind == eReward_Tank;
    SetVisible(item, "img_icon", !isTank);
    if (isTank) {
        engine::ImageView* picture = AddPicture(board, attachment->picture);
        // Fits the picture to the board's width: 400 on a board of 200 is scaled by 0.5. The lower
        // limit of 1 keeps an empty picture from causing a division by zero.
        picture->setScale(board->size().width / std::max(picture->size().width, 1.f));
    } else if (attachment) {
        SetPicture(item, "img_icon", attachment->picture);
    }
    if (attachment) SetText(item, "txt_desc", attachment->words);

    // This goes by the text, not by the parsed reward, so an attachment of an unknown kind still
    // gets the receive button.
    const bool plain = mail.attachment.empty();
    SetVisible(page, "btn_receive", !plain);
    // With no receive button beside it, the back button moves to the middle of the page.
    Find(page, "btn_mail_content_back")
        ->setPosition({plain ? page->size().width / 2 : m_backPosition.x, m_backPosition.y});
    // A mail with an attachment is reported only when the receive button is pressed.
    if (plain) request_mail_readed(mail.id);
}

void Mailbox::ShowListPage(bool shown) {
    SetVisible(m_panel, "pnl_mail_list", shown);
    SetVisible(m_panel, "pnl_mail_content", !shown);
}

void Mailbox::request_mail_readed(int mailId) {
    Send(kReadMail, {{"mailid", std::to_string(mailId)}}, mailId);
}

void Mailbox::OnMailRead(const JsonNode& value) {
    if (!value.Text()) return;
    if (const std::optional<Attachment> attachment = AttachmentOf(m_openMail))
        on_click_btn_mailbox_assessory(*attachment);
    // A plain mail counts as read the moment it opens, and has to stay until the player has really read it.
    if (!m_openMail.attachment.empty()) ShowListPage(true);
    // Cleared only now, since the reward and the choice of page above still depend on it.
    m_openMail = {};
    Reload();
}

}  // namespace game
