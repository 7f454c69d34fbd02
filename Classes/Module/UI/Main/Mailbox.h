#pragma once

#include <set>
#include <string>

#include "Module/UI/Main/LobbyRequests.h"
#include "engine/ui/ListView.h"

namespace game {

struct Mail_Content {
    int id = 0;
    std::string title = {};
    std::string description = {};
    std::string content = {};
    /// "kind,amount" for money, "kind,id,count" for a chip or a tank; empty when there is none.
    std::string attachment = {};
};

/// The list of mails, which grows page by page, and the page on which one is read and its attachment taken.
class Mailbox final : public LobbyResponder {
public:
    void Launch();
    void Open();
    /// Takes it off the screen and forgets the mails.
    void Dismiss();
    /// The answer sets the dot on the lobby's button.
    void request_mail_count();

private:
    void Close();
    void Reload();
    void TurnPage(engine::ListView::Edge edge);
    void request_mail_list();
    bool mail_have_cache(int page) const;
    void OnMailList(const JsonNode& value);

    void Read(const Mail_Content& mail);
    void ShowListPage(bool shown);
    void request_mail_readed(int mailId);
    void OnMailRead(const JsonNode& value);

    engine::Ref<engine::Node> m_panel;
    engine::Ref<engine::ListView> m_list;
    /// Where the layout has the back button: beside the receive button.
    engine::Vec2 m_backPosition;
    int m_page = 1;
    std::set<int> m_loadedPages;
    Mail_Content m_openMail;
};

}  // namespace game
