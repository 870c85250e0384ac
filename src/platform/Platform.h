#pragma once

#include <functional>
#include <string>

namespace kestrova {

class Audio;
class Device;

/// What a client is given to run on, besides the current `Clock` and `Network`. All of it outlives the client.
struct Platform {
    Device& device;
    Audio& audio;
    std::string applicationFolder;
    std::string dataFolder;
    int stageWidth = 0;
    int stageHeight = 0;
    /// Hears of each uncaught error after it was traced.
    std::function<void(const std::string& what)> onUncaughtError;
};

} // namespace kestrova
