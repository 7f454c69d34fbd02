#include "Module/Common/Analytics.h"

#include "Module/Interface/IGameData.h"
#include "Module/Interface/ITDSDK.h"

namespace game {

void ReportAccountEvent(const char* event, const std::string& extra) {
    g_tdsdk->PushCustomEvent(event, std::to_string(g_gamedata->GetAccountInfo().account).c_str(), extra.c_str());
}

}  // namespace game
