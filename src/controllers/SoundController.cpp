/*
 * Keeps the skin's effects loaded in memory, but reads a packaged file from storage each time it
 * is played. Both paths leave their playback in a map keyed by channel name, which stopSound uses
 * to end it. prepareSounds has to run before playFx can find an effect.
 */
#include "controllers/SoundController.h"

#include "common/utils/KSTrace.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/storage/AppFiles.h"

#include <climits>

namespace kestrova {
namespace {

constexpr double EFFECT_VOLUME = 2;
constexpr double FILE_VOLUME = 1;
constexpr double BACKGROUND_VOLUME = 0.5;

} // namespace

void SoundController::prepareSounds() {
    std::map<std::string, Ref<Sound>> effects;
    for (const SkinAsset& asset : AssetsModel::sounds())
        effects.emplace(asset.name, _audio.load(asset.soundBytes()));
    // Swapped in only after every load has succeeded, so a throw above leaves the earlier effects
    // in place.
    _effects = std::move(effects);
}

void SoundController::playFx(const std::string& soundName, const std::string& channel) {
    // "Discard" is looked up as "Discard_snd"; an unknown name plays nothing.
    const auto effect = _effects.find(soundName + "_snd");
    if (_switches->soundFXSettings() && effect != _effects.end())
        _channels[channel] = effect->second->play(EFFECT_VOLUME, 1);
}

void SoundController::playSound(const std::string& fileName, const std::string& channel, const std::string& /*lang*/) {
    if (_switches->soundFXSettings())
        stream(fileName, channel, FILE_VOLUME, 1);
}

void SoundController::playBackgroundSound(const std::string& fileName, const std::string& channel) {
    if (_switches->soundSettings())
        stream(fileName, channel, BACKGROUND_VOLUME, INT_MAX);
}

void SoundController::stopSound(const std::string& channel) {
    // The exchange leaves null behind, so stopping a channel twice, or one that has played
    // nothing, has no effect.
    if (const Ref<Playback> playback = std::exchange(_channels[channel], nullptr))
        playback->stop();
}

void SoundController::stream(const std::string& fileName, const std::string& channel, double volume, int times) {
    // The old sound stops before the file is read, so a missing file leaves the channel silent.
    stopSound(channel);
    const std::string path = Consts::SOUND_FOLDER + fileName + ".mp3";
    std::optional<std::string> bytes = AppFiles::current().read(path);
    if (!bytes)
        return KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "cannot load", path);
    _streamed = _audio.load(std::move(*bytes));
    _channels[channel] = _streamed->play(volume, times);
}

} // namespace kestrova
