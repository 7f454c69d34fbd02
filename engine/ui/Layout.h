#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A fresh tree of the nodes that a layout file describes (docs/compiled-layouts.md). A file is parsed only once.
/// Null, after one line in the log, when it is missing or broken.
Ref<Node> loadLayout(const std::string& path);
/// The same from the text of a layout file, parsed anew each time; `file` is the name that the log gives it.
Ref<Node> layoutFromText(const std::string& file, const std::string& text);

}  // namespace engine
