/*
 * Starts background music only while the configuration has it enabled; otherwise the request is
 * dropped.
 */
#include "Module/SDK/Other.h"

#include "API/ICore.h"
#include "Module/Interface/IConfig.h"

namespace game {

bool Other::Initialize(tcore::ICore*) {
    g_other = this;
    return true;
}

void Other::PlayBGM(const char* path, float volume) {
    if (g_config->GetBgmEnable()) g_core->PlayBGM(path, volume);
}

}  // namespace game
