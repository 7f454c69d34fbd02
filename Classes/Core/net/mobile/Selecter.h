#pragma once

#include <sys/select.h>

#include <list>
#include <string>
#include <vector>

#include "Core/net/mobile/Pipe.h"
#include "Public/TPool.h"

namespace tcore {

/// Opens the game's TCP connections and polls them on the main thread. A session's callback may connect, send on and
/// close any session.
class Selecter {
public:
    static Selecter* GetInstance();
    /// Ends every connection as a peer would: each session hears `OnDisconnect`, or `OnConnectFailed` while it was
    /// still connecting, and may delete itself then. Then the poller is forgotten.
    static void Shutdown();
    /// How many connections are open or opening.
    static int Connections();
    ~Selecter();

    std::string GetHostIP(const char* name);
    /// Tries only the first address of the host.
    bool Connect(ITcpSession* session, const char* host, int port, int sendSize, int recvSize);
    void Loop();

    /// These three have nothing to do, because the game listens on no socket.
    bool Launch() { return true; }
    bool Release() { return true; }
    bool OnAccept() { return true; }

private:
    /// One watched socket.
    struct netev {
        Pipe* pipe = nullptr;
        bool established = false;
        /// On the wall clock, in milliseconds: a connect still under way then has failed.
        long long connectDeadline = 0;
    };
    using Entry = std::list<netev>::iterator;

    struct Readiness {
        fd_set readable;
        fd_set writable;
        fd_set broken;
    };

    void EndClosedConnections();
    void EndLateConnects();
    bool Poll(Readiness& readiness);
    /// False when the connection is over.
    bool Serve(Entry entry, const Readiness& readiness);
    Entry End(Entry entry);

    tlib::TPool<Pipe, 1, 64> m_pipes;
    std::list<netev> m_events;
    /// The entries of the poll under way. One that a callback adds may reuse a descriptor that was polled.
    std::vector<Entry> m_polled;
};

}  // namespace tcore
