/*
 * Reads the guides of the lobby and of the battle, each a record with a list of "step" children.
 * The two kinds of step have different fields, so each guide passes its own step reader to
 * Children.
 */
#include "Module/Config/Readers.h"

namespace game::config {
namespace {

constexpr int kMaskBits = 32;

// Packs a list of bit numbers into one mask: 0 and 3 give 1 + 8 = 9, and a number given twice
// counts once.
int32_t ReadBlockMask(const XmlRecord& r) {
    uint32_t mask = 0;
    for (const int32_t bit : r.Ints("block_button", ",")) {
        // Numbers outside 0 to 31 are skipped, since shifting a 32-bit value that far is
        // undefined.
        if (bit >= 0 && bit < kMaskBits) mask |= 1U << bit;
    }
    // Bit 31 makes the result negative, so the mask has to be tested bit by bit, not by its sign.
    return static_cast<int32_t>(mask);
}

oStep ReadLobbyStep(const XmlRecord& r) {
    return {.type = r.Int("type"),
            .level = r.Int("level"),
            .x = r.Float("x"),
            .y = r.Float("y"),
            .size = {r.Float("width"), r.Float("height")},
            .description_content = r.Text("description_content"),
            .description_x = r.Float("description_x"),
            .description_y = r.Float("description_y"),
            .audio = r.Text("audio"),
            .guider_flip = r.Bool("guider_flip"),
            .guider_x = r.Float("guider_x"),
            .guider_y = r.Float("guider_y")};
}

oNoviceBattleStep ReadBattleStep(const XmlRecord& r) {
    // One attribute carries both parameters, the first number for step_param1 and the second for
    // step_param2.
    const Numbers parameters(r.Text("step_param"));
    return {.block_mask = ReadBlockMask(r),
            .description_content = r.Text("description_content"),
            .audio = r.Text("audio"),
            .finger_x = r.Float("finger_x"),
            .finger_y = r.Float("finger_y"),
            .description_x = r.Float("description_x"),
            .description_y = r.Float("description_y"),
            .guider_x = r.Float("guider_x"),
            .guider_y = r.Float("guider_y"),
            .guider_flip = r.Bool("guider_flip"),
            .step_type = r.Int("step_type"),
            .step_param1 = parameters.Int(0),
            .step_param2 = parameters.Int(1),
            .step_delay = r.Truncated("step_delay"),
            .refresh_rule = r.Truncated("refresh_rule"),
            .destination_x = r.Int("destination_x"),
            .destination_y = r.Int("destination_y")};
}

}  // namespace

oNoviceConfig ReadLobbyGuide(const XmlRecord& r) {
    return {.name = r.Text("name"), .steps = r.Children("step", ReadLobbyStep)};
}

oNoviceBattleConfig ReadBattleGuide(const XmlRecord& r) {
    return {.plot_id = r.Truncated("plot_id"), .steps = r.Children("step", ReadBattleStep)};
}

}  // namespace game::config
