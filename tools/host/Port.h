#pragma once

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace kestrova::host {

/// A listening TCP port on the loopback address. Its connections go with it, or earlier when they close.
class Port {
public:
    /// Port 0 takes a free one. Throws when the port cannot be had.
    Port(int number, std::function<void(QTcpSocket&)> onConnection);
    ~Port();

    int number() const;

private:
    std::unique_ptr<QTcpServer> _server;
};

} // namespace kestrova::host
