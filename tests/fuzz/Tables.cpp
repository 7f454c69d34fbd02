// One configuration table, read by the game's own loader of all tables, or the loading tips. The first byte of an
// input chooses the file; the rest is its text. The other tables are absent, as they may be after a broken update.

#include <cstdint>
#include <string>
#include <string_view>

#include "Module/Config/Tables.h"
#include "Module/Config/Tips.h"
#include "tests/fuzz/Quiet.h"
#include "tests/support/Paths.h"

namespace {

constexpr const char* kTips = "tips";
constexpr const char* kFiles[] = {
    "role",          "skin",    "shop",       "chip",      "task",         "treasure", "bullet",        "slot",
    "sign",          "active",  "account",    "rank",      "freetreasure", "map",      "ingame_level",  "refresh_rule",
    "skill_view",    "skill",   "buff",       "resources", "player_name",  "launcher", "rookie_reward", "novice",
    "novice_ingame", "tank",    "prop",       "plot",      "boss_mode",    "guard",    "gamematch",     "expedition",
    "random_chip",   "chapter", "head_board", kTips};

const test::TempDir& assets() {
    static const test::TempDir folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string name = kFiles[data[0] % std::size(kFiles)];
    const std::string assetsPath = assets().Path().string() + "/";
    const auto file =
        assets().Write("config/" + name + ".xml", std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (name == kTips) {
        game::config::Tips tips;
        tips.Draw(assetsPath);
    } else {
        game::config::LoadTables(assetsPath, "normal/");
    }
    std::filesystem::remove(file);
    return 0;
}
