#pragma once

#include <set>
#include <string>

namespace server {

class Accounts;
class WebFaults;
class WebServer;

/// Where the pictures that the server names are served: a folder of the resource tree.
std::string PictureUrl(const WebServer& web);

/// Adds every path below "/tank/", each answered through `faults`. Both must live until `web` has stopped.
void AddWebApi(WebServer& web, Accounts& accounts, WebFaults& faults);

/// The paths below "/tank/" that may change the caller's account; each change is counted in it, under the path.
std::set<std::string> ChangingPaths();

}  // namespace server
