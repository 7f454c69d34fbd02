#pragma once

#include <string>

namespace engine {

/// Extracts the zip archive at `archivePath` into `folder`, replacing each file whole. A broken archive is logged and
/// gives false; of one with an entry that would leave the folder nothing is written. Safe on any thread.
bool extractZip(const std::string& archivePath, const std::string& folder);

}  // namespace engine
