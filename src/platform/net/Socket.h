#pragma once

#include "platform/time/Clock.h"

#include <string>
#include <string_view>

namespace kestrova {

/// A TCP client that can be connected again after it was closed. Its callbacks may close, reconnect or destroy it.
class Socket {
public:
    virtual ~Socket() = default;

    /// Starts connecting, giving up any earlier connection; `onConnect` or `onError` follows.
    virtual void connect(const std::string& host, int port) = 0;
    /// Closes the connection after what was written has left. No callback of that connection runs afterwards.
    virtual void close() = 0;
    virtual bool connected() const = 0;
    /// Sends at once; does nothing without a connection.
    virtual void write(std::string_view bytes) = 0;

    Millis connectTimeout = 20s;

    Callback onConnect;
    std::function<void(std::string_view bytes)> onData;
    /// The peer ended an established connection.
    Callback onClose;
    /// A connection attempt failed or timed out, or an established connection broke.
    std::function<void(const std::string& reason)> onError;
};

} // namespace kestrova
