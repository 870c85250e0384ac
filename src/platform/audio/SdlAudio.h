#pragma once

#include "platform/audio/Audio.h"

namespace kestrova {

class Mixer;

/// The real sound output. The device is opened by the first sound and closed again after a while of silence, and a
/// sound is decoded when it is first played. Without a device every sound is silent.
class SdlAudio final : public Audio {
public:
    SdlAudio();

    Ref<Sound> load(std::string bytes) override;

private:
    Ref<Mixer> _mixer;
};

} // namespace kestrova
