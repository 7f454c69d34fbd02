#pragma once

#include <functional>
#include <string>

#include "Module/Config/XmlRecord.h"

namespace game::config {

/// The failed check of a file that cannot be used. Each text is a literal with one "%s", for the path.
struct FailureTexts {
    FailureTexts(const char* either) : unparsable(either), rootless(either) {}
    FailureTexts(const char* whenUnparsable, const char* whenRootless)
        : unparsable(whenUnparsable), rootless(whenRootless) {}

    const char* unparsable;
    const char* rootless;
};

/// Hands the root of "config/NAME.xml" to `visit`. A file that is missing or broken is a failed check and false.
bool ReadTableFile(const std::string& assetsPath, const std::string& name, FailureTexts failure,
                   const std::function<void(const XmlRecord& root)>& visit);

}  // namespace game::config
