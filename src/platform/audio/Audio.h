#pragma once

#include "platform/Ref.h"

#include <string>

namespace kestrova {

/// A sound that was started. Dropping the object lets the sound play on.
class Playback {
public:
    virtual ~Playback() = default;
    /// Does nothing once the sound has ended.
    virtual void stop() = 0;
};

/// A decoded sound; any number of its playbacks may overlap.
class Sound {
public:
    virtual ~Sound() = default;
    /// Volume 1 is the recorded level and 2 the loudest. Null when there is no output or no free voice.
    virtual Ref<Playback> play(double volume, int times) = 0;
};

/// The device's sound output.
class Audio {
public:
    virtual ~Audio() = default;
    /// The sound in the bytes of a WAV or MP3 file. It is silent when they cannot be decoded or there is no output.
    virtual Ref<Sound> load(std::string bytes) = 0;
};

} // namespace kestrova
