#pragma once

#include "platform/audio/Audio.h"

#include <vector>

namespace kestrova {

/// An output that only notes what it is asked to play.
class RecordingAudio final : public Audio {
public:
    struct Played final : Playback {
        void stop() override { stopped = true; }

        /// "Discard" for an effect of the skin, "Winner.mp3" for a file.
        std::string name;
        double volume = 0;
        bool stopped = false;
    };

    Ref<Sound> load(std::string bytes) override;

    /// The names of what was played since the last call.
    std::vector<std::string> takePlayed();

    std::vector<Ref<Played>> played;
};

} // namespace kestrova
