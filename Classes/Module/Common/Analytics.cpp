/*
 * Reports custom events to the analytics SDK: the overloads turn numbers into text and end in one
 * PushCustomEvent call, with Track supplying the current account as the value.
 */
#include "Module/Common/Analytics.h"

#include "Module/Interface/IGameData.h"
#include "Module/Interface/ITDSDK.h"

namespace game {

void Track(const std::string& event, const std::string& extra) {
    TrackFor(g_gamedata->GetAccountInfo().account, event, extra);
}

void Track(const std::string& event, long long extra) {
    Track(event, std::to_string(extra));
}

void TrackFor(long long value, const std::string& event, const std::string& extra) {
    g_tdsdk->PushCustomEvent(event, std::to_string(value), extra);
}

void TrackFor(long long value, const std::string& event, long long extra) {
    TrackFor(value, event, std::to_string(extra));
}

}  // namespace game
