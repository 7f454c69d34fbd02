#pragma once

#include <string>

namespace server {

class Accounts;
class WebServer;

/// Where the pictures that the server names are served: a folder of the resource tree.
std::string PictureUrl(const WebServer& web);

/// Adds every path below "/tank/". `accounts` must live until `web` has stopped.
void AddWebApi(WebServer& web, Accounts& accounts);

}  // namespace server
