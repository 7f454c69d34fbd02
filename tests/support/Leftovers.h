#pragma once

namespace test {

/// Fails the case for whatever of the game outlives it (`drive::Leftovers`). Every case of a program linked with this
/// runs it when it has ended, and then ends the game if anything was left, so that the next case does not fail for it.
void ExpectNothingLeft();

}  // namespace test
