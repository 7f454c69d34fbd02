#pragma once

#include <string>
#include <utility>
#include <vector>

class IModule;

namespace drive {

/// Ends what the game started in this process, in the order that lets each part still reach what it talks to: the
/// input, the transfers and what other threads do for the modules, then the modules, the core's services, the boot,
/// the sound device and what the engine keeps of the files read. The game never ends so; tests end each case with it.
/// False when work on other threads did not finish in time, which is then dropped.
bool EndTheGame();

/// What of the game is still there: a module, a registered handler, a live timer, an open connection, a web service,
/// a running scene, a logger, or work that another thread still does for it. One line for each.
std::vector<std::string> Leftovers();

/// The modules that publish an interface, with what each has published.
std::vector<std::pair<std::string, IModule*>> PublishedModules();

}  // namespace drive
