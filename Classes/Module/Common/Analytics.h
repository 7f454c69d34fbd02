#pragma once

#include <string>

namespace game {

/// An analytics event whose value is the account id, as that of most is.
void ReportAccountEvent(const char* event, const std::string& extra = {});

}  // namespace game
