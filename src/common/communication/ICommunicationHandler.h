#pragma once

#include <string>

namespace kestrova {

class Message;

/// The receiver of one connection's events.
class ICommunicationHandler {
public:
    virtual ~ICommunicationHandler() = default;

    virtual void handleConnected() = 0;
    virtual void handleMessage(const Message& message) = 0;
    /// A connection attempt failed, or the connection broke.
    virtual void handleError(const std::string& reason) = 0;
    /// The server closed the connection.
    virtual void handleDisconnect() = 0;
};

} // namespace kestrova
