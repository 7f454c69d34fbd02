#pragma once

#include <string>

namespace server {

class Accounts;
class WebFaults;
class WebServer;

/// Where the pictures that the server names are served: a folder of the resource tree.
std::string PictureUrl(const WebServer& web);

/// Adds every path below "/tank/", each answered through `faults`. Both must live until `web` has stopped.
void AddWebApi(WebServer& web, Accounts& accounts, WebFaults& faults);

}  // namespace server
