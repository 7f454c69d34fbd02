#pragma once

#include <string>

namespace game {

/// An analytics event whose value is the account id.
void Track(const std::string& event, const std::string& extra = {});
void Track(const std::string& event, long long extra);

/// One whose value is another number, such as a tank's or a battle's id.
void TrackFor(long long value, const std::string& event, const std::string& extra = {});
void TrackFor(long long value, const std::string& event, long long extra);

}  // namespace game
