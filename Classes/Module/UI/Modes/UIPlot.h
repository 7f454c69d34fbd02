#pragma once

#include <map>

#include "Module/Interface/IUIPlot.h"
#include "Module/UI/Modes/ChapterChests.h"

struct oPlotConfig;

namespace game {

/// The scene "plot": the story's levels, a chapter at a time, with the stars won in them.
class UIPlot final : public IUIPlot, public WebResponder {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore* core) override;
    bool Destroy(tcore::ICore*) override { return true; }

private:
    /// A level as it stood before its battle, so that the stars won there can be told from the old ones.
    struct Challenge {
        int level = 0;
        int stars = 0;
    };

    void on_scene_init(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_scene_enter(tcore::ICore* core, tcore::ISceneLayer* layer);
    void on_switch_account(tcore::ICore* core);
    void on_plot_req_create_team(tcore::ICore* core);
    void on_click_plot_btn_start_plot_box();
    void ShowPreviousChapter();
    void ShowNextChapter();

    void request_plot_completion();
    void OnProgress(const Reply& reply);
    void UnlockNextLevel();

    void init_plot_list(const engine::Node* root);
    /// Scrolls to `focusLevel` unless that is 0.
    void update_plot_list(int chapter, int focusLevel = 0);
    void ShowLevel(const engine::Node* row, const oPlotConfig& level);
    void OpenLevelBox(const oPlotConfig& level);
    void SaveChallengeProgress(int level);

    /// By the id of each level that can be played.
    std::map<int, int> m_stars;
    int m_chapter = 1;
    int m_levelInBox = 0;
    Challenge m_challenge;
    ChapterChests m_chests;
    engine::Ref<engine::Node> m_levelBox;
};

}  // namespace game
