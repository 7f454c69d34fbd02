#pragma once

#include <iosfwd>
#include <string_view>

namespace drive {

class Driver;

/// Plays a script, one command a line (docs/driver.md); "tree" prints to `out`. The whole script is checked before its
/// first command runs. Throws `Failure`, which names the line.
void RunScript(Driver& driver, std::string_view script, std::ostream& out);

}  // namespace drive
