/*
 * Builds announcement banners from two templates and plays them in turn. The Show methods clone a
 * template, fill it in and pass it to Queue; the first entry starts at once, and the end of its
 * action removes it and starts the next. The entry being played stays at the front of m_queue
 * until it ends, which is how Queue knows that something is running. Load must come before the
 * first banner.
 */
#include "Module/UI/Toolkit/Banners.h"

#include "Module/Common/BattleObjects.h"
#include "Module/Interface/IConfig.h"
#include "Module/UI/Common/Pictures.h"
#include "Module/UI/Common/Scenes.h"
#include "Module/UI/Common/Widgets.h"

namespace game {
namespace {

constexpr int kBannerAction = 1;
constexpr float kBannerSeconds = 2;
// The stage that matches the first entry of the table in ShowEvolution.
constexpr int kFirstEvolvedStage = 2;

// Looked up anew at each call, because the current scene can change between banners; null when the
// scene has no such node.
const engine::Node* BannerPlace() {
    return CurrentRoot()->find("pnl_base/node_word");
}

}  // namespace

void Banners::Load() {
    m_killTemplate = LoadPiece("my_kill_tip", "pnl_my_kill_tip");
    m_evolutionTemplate = LoadPiece("tank_level_up", "pnl_tank_level_up");
}

void Banners::Queue(engine::Node* node, engine::Action* action, const std::string& sound) {
    if (!BannerPlace()) return;
    m_queue.push_back({node, action, sound});
    // A size of 1 means nothing was playing. With more, the end callback of the running banner
    // gets to this one.
    if (m_queue.size() == 1) PlayFirst();
}

void Banners::Clear() {
    m_queue.clear();
}

void Banners::PlayFirst() {
    if (m_queue.empty() || !BannerPlace()) return;
    const Entry& first = m_queue.front();
    first.node->setVisible(true);
    first.node->setPosition(BannerPlace()->position());
    CurrentRoot()->addChild(first.node);
    if (!first.sound.empty()) g_core->PlayEffect(first.sound.c_str());
    g_core->RunActionWithEndCallback(kBannerAction, first.node, first.action, 0,
                                     [this](tcore::ICore*, int, engine::Node* ended, long long) {
                                         ended->removeFromParent();
                                         // The queue can be empty by now if Clear ran during the
                                         // action. The pop must precede PlayFirst, or the same
                                         // banner would play again.
                                         if (!m_queue.empty()) m_queue.pop_front();
                                         PlayFirst();
                                     });
}

void Banners::Show(engine::Node* banner, const Word& word) {
    namespace action = engine::action;
    SetPicture(banner, "img_word", word.picture);
    // Fading in over 0 seconds shows the banner at once, and it then fades for 2 seconds. Three
    // banners queued together thus take about 6 seconds.
    Queue(banner, action::sequence({action::fadeIn(0), action::fadeOut(kBannerSeconds)}), word.sound);
}

// Fills in both names and the killer's head; the victim's picture is left to the caller, as a
// player's tank and an elite need different ones.
engine::Ref<engine::Node> Banners::KillBanner(const IObject* killer, const IObject* dead) const {
    engine::Ref<engine::Node> banner = m_killTemplate->clone();
    SetText(banner, "txt_killer_name", killer->GetAttrString(dc::player::player_name));
    SetText(banner, "txt_death_name", dead->GetAttrString(dc::player::player_name));
    ShowTankHead(Find(banner, "pnl_killer_head"), Find<engine::ImageView>(banner, "img_killer_head_board"), killer);
    return banner;
}

void Banners::ShowKill(const IObject* killer, const IObject* dead, const Word& word) {
    const engine::Ref<engine::Node> banner = KillBanner(killer, dead);
    ShowTankHead(Find(banner, "pnl_deather_head"), Find<engine::ImageView>(banner, "img_death_head_board"), dead);
    Show(banner, word);
}

void Banners::ShowFirstBlood(const IObject* killer, const IObject* dead) {
    ShowKill(killer, dead, {"ui/war/img_firstblood.png", "audio/first_kill.mp3"});
}

void Banners::ShowKills(const IObject* killer, const IObject* dead, long long count) {
    static constexpr Word kWords[] = {
        {"ui/war/img_kill.png", "audio/target_destroyed.mp3"}, {"ui/war/img_doublekill.png", "audio/double.mp3"},
        {"ui/war/img_triblekill.png", "audio/triple.mp3"},     {"ui/war/img_ultrakill.png", "audio/forth.mp3"},
        {"ui/war/img_pantakill.png", "audio/fifth.mp3"},       {"ui/war/img_hexakill.png", "audio/sixth.mp3"}};
    // Counts beyond the table use its nearest end: 1 gives index 0, 6 gives 5, 9 also gives 5, and
    // 0 gives 0.
    ShowKill(killer, dead, kWords[std::clamp<long long>(count, 1, std::ssize(kWords)) - 1]);
}

void Banners::ShowEliteKill(const IObject* killer, const IObject* elite) {
    const engine::Ref<engine::Node> banner = KillBanner(killer, elite);
    const oGuardConfig* guard = g_config->GetAllGuardConfig().Find(elite->GetAttrInt64(dc::player::config));
    // Without a configured guard the banner still appears, just with no picture of the victim.
    if (TCHECK(guard)) {
        engine::Node* holder = Find(banner, "pnl_deather_head");
        engine::ImageView* picture = AddPicture(holder, PicturePath(guard->icon));
        // Scales the icon to the holder's width: a holder of 90 and a picture of 120 give 0.75.
        // The lower bound of 1 prevents division by zero for a picture without width.
        picture->setScale(holder->size().width / std::max(picture->size().width, 1.f));
    }
    Show(banner, {"", "audio/elite_congratulation.mp3"});
}

void Banners::ShowEvolution(int stage) {
    static constexpr Word kWords[] = {{"ui/war/img_second_level.png", "audio/evolve_2nd.mp3"},
                                      {"ui/war/img_third_level.png", "audio/evolve_3rd.mp3"},
                                      {"ui/war/img_forth_level.png", "audio/evolve_4th.mp3"}};
    // Stage 2 maps to index 0 and stage 4 to index 2. Stages 1 and 5 fail the test, which keeps
    // the index inside the table; their banner is queued all the same.
    const bool known = stage >= kFirstEvolvedStage && stage - kFirstEvolvedStage < std::ssize(kWords);
    Show(m_evolutionTemplate->clone(), known ? kWords[stage - kFirstEvolvedStage] : Word{"", ""});
}

}  // namespace game
