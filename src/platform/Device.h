#pragma once

#include <string>

namespace kestrova {

/// What the client asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// A text that contains "iOS" or "Android" on those systems.
    virtual std::string manufacturer() const = 0;
    /// Opens an HTTP or HTTPS address in the system's browser; any other address is refused.
    virtual void openAddress(const std::string& url) = 0;
    /// Ends the application.
    virtual void quit() = 0;
};

} // namespace kestrova
