/*
 * Joins the web server, the accounts and the game servers into one object and passes calls on to
 * them. `Services` builds them all, and requests are answered from the end of its constructor
 * until its destructor stops the web server.
 */
#include "server/Server.h"

#include "server/accounts/Accounts.h"
#include "server/api/WebApi.h"
#include "server/battle/Simulations.h"
#include "server/gate/GameServers.h"
#include "server/web/UpdateFiles.h"
#include "server/web/VoiceStore.h"
#include "server/web/WebFaults.h"
#include "server/web/WebServer.h"

namespace server {

// Members are built in the order of their declaration, which matters here: `accounts` needs `web`,
// `game` needs `accounts`, and `updates` asks `game` for its login port. They go in reverse.
struct Server::Services {
    explicit Services(const Options& options)
        : web(options.port),
          accounts(options, PictureUrl(web)),
          game(accounts, Simulations(options.resources, accounts), options),
          updates(web, options.resources, {.appVersion = AppVersion(), .gates = {{"Practice", game.LoginPort()}}}),
          voices(web) {
        AddWebApi(web, accounts, faults);
        if (options.holdRequest) web.BeforeEach(options.holdRequest);
        // Comes last, so that no request meets a missing handler or service.
        web.Start();
    }
    /// No request may be under way when the services that answer it go, nor wait for an answer held back.
    ~Services() {
        faults.Behave();
        web.Stop();
    }

    WebFaults faults;
    WebServer web;
    Accounts accounts;
    GameServers game;
    UpdateFiles updates;
    VoiceStore voices;
};

Server::Server(const Options& options) : m_services(std::make_unique<Services>(options)) {}

// Defined here because `unique_ptr` needs the complete `Services` to delete it.
Server::~Server() = default;

void Server::Pump() {
    m_services->game.Pump();
}

std::string Server::UpdateUrl() const {
    return m_services->web.Origin() + "/";
}

int Server::Port() const {
    return m_services->web.Port();
}

GamePorts Server::Listening() const {
    return m_services->game.Listening();
}

const Accounts& Server::GetAccounts() const {
    return m_services->accounts;
}

Accounts& Server::GetAccounts() {
    return m_services->accounts;
}

WebFaults& Server::Faults() {
    return m_services->faults;
}

std::string Server::AppVersion() {
    return TANK_VERSION;
}

}  // namespace server
