#pragma once

#include "common/Consts.h"
#include "platform/audio/Audio.h"

#include <map>

namespace kestrova {

class LobbyModel;

/// Plays the skin's effects and the packaged sound files while the user's switches allow it. A channel is only a
/// name for the sound that was last started on it.
class SoundController {
public:
    SoundController(Audio& audio, Ref<const LobbyModel> switches) : _audio(audio), _switches(std::move(switches)) {}

    /// Throws when the skin lacks a sound.
    void prepareSounds();

    /// Plays the skin's sound of that name, such as "Discard", over whatever is playing.
    void playFx(const std::string& soundName, const std::string& channel = Consts::GAME_SOUND_CHANNEL);
    /// Each stops the channel and plays a file of the sounds folder: once, or softly and for ever.
    void playSound(const std::string& fileName, const std::string& channel = Consts::GAME_SOUND_CHANNEL,
                   const std::string& lang = "");
    void playBackgroundSound(const std::string& fileName, const std::string& channel);
    void stopSound(const std::string& channel);

private:
    void stream(const std::string& fileName, const std::string& channel, double volume, int times);

    Audio& _audio;
    Ref<const LobbyModel> _switches;
    std::map<std::string, Ref<Sound>> _effects;
    std::map<std::string, Ref<Playback>> _channels;
    Ref<Sound> _streamed;
};

} // namespace kestrova
