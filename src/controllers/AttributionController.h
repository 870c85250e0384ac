#pragma once

#include <string>

namespace kestrova {

class Attribution;

/// What the client tells the install-attribution service.
class AttributionController {
public:
    explicit AttributionController(Attribution& service) : _service(service) {}

    /// Starts the service with the settings of this platform, and reports the launch.
    void start();
    void setUserId(int ukey);
    void reportEvent(const std::string& name, const std::string& value);
    /// Reports the event, with the value "0", unless the user has the `mark` in the local store; then sets the mark.
    void reportOnce(const std::string& name, const std::string& mark);

private:
    Attribution& _service;
};

} // namespace kestrova
