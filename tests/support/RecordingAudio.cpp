/*
 * Recognises a sound by comparing its bytes with the skin's sounds and two application files, and
 * hands out a sound that makes no noise. Playing it appends an entry to the `played` list of the
 * output that loaded it, which `takePlayed` empties.
 */
#include "support/RecordingAudio.h"

#include "models/AssetsModel.h"
#include "platform/storage/AppFiles.h"

namespace kestrova {
namespace {

std::string nameOf(const std::string& bytes) {
    // The name is cut at its last underscore, so "A_B_c" gives "A_B"; without an underscore it
    // stays whole.
    for (const SkinAsset& asset : AssetsModel::sounds())
        if (asset && asset.soundBytes() == bytes)
            return std::string{asset.name.substr(0, asset.name.rfind('_'))};
    for (const std::string file : {"Winner.mp3", "Loser.mp3"})
        if (AppFiles::current().read("assets/sounds/" + file) == bytes)
            return file;
    return "unknown";
}

class NamedSound final : public Sound {
public:
    NamedSound(RecordingAudio& audio, std::string name) : _audio(audio), _name(std::move(name)) {}

    Ref<Playback> play(double volume, int /*times*/) override {
        const auto& playback = _audio.played.emplace_back(make<RecordingAudio::Played>());
        playback->name = _name;
        playback->volume = volume;
        return playback;
    }

private:
    // A reference, so the output must outlive the sounds that it loaded.
    RecordingAudio& _audio;
    std::string _name;
};

} // namespace

Ref<Sound> RecordingAudio::load(std::string bytes) {
    return make<NamedSound>(*this, nameOf(bytes));
}

std::vector<std::string> RecordingAudio::takePlayed() {
    std::vector<std::string> names;
    // The exchange leaves `played` empty, so the next call starts afresh.
    for (const Ref<Played>& playback : std::exchange(played, {}))
        names.push_back(playback->name);
    return names;
}

} // namespace kestrova
