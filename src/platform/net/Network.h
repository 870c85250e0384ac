#pragma once

#include "platform/Current.h"
#include "platform/net/Http.h"
#include "platform/net/Socket.h"

namespace kestrova {

/// The way out of the machine: TCP connections and HTTP requests. Every callback comes from the event loop, never
/// from inside the call that asked for it.
class Network : public Current<Network> {
public:
    virtual ~Network() = default;

    virtual std::unique_ptr<Socket> makeSocket() = 0;

    /// Only HTTP and HTTPS addresses are fetched, redirects included, and certificates are verified. An error
    /// status, a time-out or a reply above the request's size limit is a failure.
    virtual Handle send(HttpRequest request, LoadCallbacks callbacks) = 0;
};

} // namespace kestrova
