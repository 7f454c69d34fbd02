/*
 * Shows the level-up page on the current layer; Load must have run before, and the same page is
 * used each time.
 */
#include "Module/UI/Results/LevelUpPage.h"

#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {

void LevelUpPage::Load() {
    m_page = LoadPiece("levelup", "pnl_levelup");
}

void LevelUpPage::Show(int level, std::function<void()> onConfirm) {
    CurrentLayer()->addChild(m_page);
    m_page->setVisible(true);
    const oAccountConfig* record = g_config->GetAllAccountInfo().Find(level);
    SetText(m_page, "txt_title_level", level);
    SetText(m_page, "txt_title_content", record ? record->tip : "");
    OnPress(m_page, "btn_confirm", [this, onConfirm = std::move(onConfirm)] {
        // Taken off before the callback, which may replace the scene; m_page keeps the page for
        // the next time.
        m_page->removeFromParent();
        if (onConfirm) onConfirm();
    });
}

void LevelUpPage::SetButtonVisible(bool visible) {
    SetVisible(m_page, "btn_confirm", visible);
}

}  // namespace game
