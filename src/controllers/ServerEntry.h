#pragma once

#include <string>

namespace kestrova {

/// One configured server of a channel.
struct ServerEntry {
    int id = 0;
    std::string host;
    int port = 0;
};

} // namespace kestrova
