#pragma once

#include <string>
#include <vector>

#include "Public/Random.h"

namespace game::config {

/// The loading tips, read when the first one is asked for.
class Tips {
public:
    /// Valid as long as this object. Empty when the file has no tip; null when it cannot be read, and then the next
    /// call tries again.
    const char* Draw(const std::string& assetsPath);

private:
    std::vector<std::string> m_tips;
    tools::Random m_random;
};

}  // namespace game::config
