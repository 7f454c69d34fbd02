/*
 * Shows a mode's introduction as pages in one reused panel, then opens the mode's start.
 * ShowNewbieGuide stores the mode and its picture ids, and ShowPage redraws the panel for one
 * page. Arrows and dots lead back into ShowPage, while the last page offers two choices that both
 * end in Leave.
 */
#include "Module/Teach/Teach.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Modes.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Texts.h"
#include "Module/UI/Common/Widgets.h"
#include "Proto/Common.pb.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

constexpr std::string_view kNoGuide = "-1";

/// By `eMatchType`.
constexpr const char* kTitles[eMatchType_ARRAYSIZE] = {
    "Introduction to chaos battle field", "Introduction to positioning battle", "Introduction to daily expedition",
    "Introduction to BOOS battle", "Introduction to plot level"};

}  // namespace

bool Teach::Initialize(tcore::ICore*) {
    g_teach = this;
    return true;
}

bool Teach::Launch(tcore::ICore*) {
    m_panel = LoadPiece("newbie_guide", "pnl_guide");
    m_dots = Find(m_panel, "pnl_guide_dots/lsv_guide_dots");
    m_dotTemplate = Find(m_panel, "pnl_guide_dots/pnl_guide_dot_item");
    m_choicesTemplate = Find(m_panel, "pnl_guide_dots/pnl_guide_complete");
    return true;
}

void Teach::ShowNewbieGuide(eMatchType type) {
    const oGamematchConfig* mode = g_config->GetAllGamematchConfig().GetGamematchConfig(type);
    // The validity check also protects the later use of type as an index into kTitles.
    if (!TCHECK(mode && eMatchType_IsValid(type), "cant find game match : %d", type)) return;
    m_mode = type;
    m_pages = SplitNumbers(mode->teach_res, ';');
    // A mode without pages goes straight to its start. ShowPage depends on this, as it reads
    // m_pages without a check.
    if (mode->teach_res == kNoGuide || m_pages.empty()) return PushModeStart(type);

    ShowPopUpCentred(m_panel);
    SetVisible(m_panel, "pnl_btn/btn_guide_close", false);
    SetText(m_panel, "txt_title", kTitles[type]);
    ShowPage(0);
}

void Teach::ShowPage(int page) {
    // With three pages, page 2 is the last. A single page is first and last at once, so it has no
    // arrows and shows the choices immediately.
    const bool isLast = page + 1 == std::ssize(m_pages);
    SetPicture(m_panel, "pnl_guide_content/img_content_bg", PicturePath(m_pages[page]));
    SetVisible(m_panel, "pnl_btn/btn_arrow_left", page > 0);
    SetVisible(m_panel, "pnl_btn/btn_arrow_right", !isLast);
    SetVisible(m_panel, "pnl_guide_dots/img_steps_bg", !isLast);
    // The handlers capture the page number, so they are set again for each page. At either end one
    // of them would lead outside the list, and that arrow is the hidden one.
    OnPress(m_panel, "pnl_btn/btn_arrow_left", [this, page] { ShowPage(page - 1); });
    OnPress(m_panel, "pnl_btn/btn_arrow_right", [this, page] { ShowPage(page + 1); });

    m_dots->removeAllChildren();
    isLast ? ShowChoices() : ShowDots(page);
    FitWidthToRows(m_dots);
}

void Teach::ShowDots(int current) {
    for (int page = 0; page < std::ssize(m_pages); ++page) {
        const engine::Node* dot = AddRow(m_dots, m_dotTemplate);
        OnPress(dot, "btn_item", [this, page] { ShowPage(page); });
        // The current page's dot is disabled, so pressing it cannot redraw the same page.
        SetEnabled(dot, "btn_item", page != current);
    }
}

void Teach::ShowChoices() {
    const engine::Node* choices = AddRow(m_dots, m_choicesTemplate);
    OnPress(choices, "btn_start", [this] { Leave(); });
    OnPress(choices, "btn_no_display", [this] {
        // The flag is kept per mode. ShowNewbieGuide doesn't read it and shows the pages whenever
        // it is called.
        engine::settings().setFlag(GuideSetting(m_mode), true);
        Leave();
    });
}

void Teach::Leave() {
    // Only detaches the panel; m_panel keeps it for the next guide.
    m_panel->removeFromParent();
    PushModeStart(m_mode);
}

}  // namespace game
