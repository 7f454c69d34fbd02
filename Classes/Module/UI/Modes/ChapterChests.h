#pragma once

#include <map>
#include <set>

#include "Module/Common/WebRequest.h"

namespace game {

/// The chests that the stars of a chapter of the story open.
class ChapterChests : public WebResponder {
public:
    void Launch();
    /// Takes over the "chapter_info" of a reply, if that is a list.
    void Store(const JsonNode& chapters);
    int StarsOf(int chapter) const;
    void Show(int chapter);

private:
    struct Chapter_Info {
        int stars = 0;
        std::set<int> opened = {};
    };

    void request_plot_get_chapter_reward(int chestId);
    void OnChestOpened(const Reply& reply);

    std::map<int, Chapter_Info> m_chapters;
    int m_shownChapter = 0;
};

}  // namespace game
