#pragma once

#include <string>
#include <utility>
#include <vector>

class IModule;

namespace test {

/// The modules that publish an interface, with what each has published.
std::vector<std::pair<std::string, IModule*>> PublishedModules();

/// Ends what a case of the game started, in the order that lets each part still reach what it talks to: the input,
/// the transfers and what other threads do for the modules, then the modules and the core's services.
void EndTheGame();

/// Fails the case for whatever of it outlives the end of the game: a module, a registered handler, a live timer, an
/// open connection, a web service, a running scene, a logger, or work that another thread still does for it. Every
/// case of a program linked with this runs it when it has ended, and then ends the game if anything was left.
void ExpectNothingLeft();

}  // namespace test
