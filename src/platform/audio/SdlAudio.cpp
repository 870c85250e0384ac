/*
 * Plays sounds through SDL_mixer, opening the device on demand and giving it back when idle.
 * `SdlAudio` owns the `Mixer`; sounds and playbacks hold it weakly, so they may outlive it and
 * then do nothing. A sound keeps its file bytes until a `play` finds the device open, decodes them
 * and hands the samples to a free voice. The decoded samples are shared by the sound and the
 * voices that play them, so either may go first.
 */
#include "platform/audio/SdlAudio.h"

#include "platform/data/Number.h"
#include "platform/time/Clock.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace kestrova {

/// The output device and what sounds on each of its voices.
class Mixer : public std::enable_shared_from_this<Mixer> {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() { close(); }

    /// Whether there is an output. A device that failed once is not tried again.
    bool open() {
        if (_state == State::closed)
            _state = openDevice() ? State::open : State::missing;
        if (_state == State::open)
            _idleCheck = every(IDLE_PERIOD, [this] { closeIfSilent(); });
        return _state == State::open;
    }

    Ref<Playback> play(const Ref<Mix_Chunk>& chunk, double volume, int times) {
        const int voice = Mix_GroupAvailable(ALL_VOICES);
        if (voice < 0)
            return nullptr;
        // The client's 0 to 2 is spread over SDL's 0 to 128: volume 1 gives 64, and 3 is held at
        // 128.
        Mix_Volume(voice, std::clamp(Number::integer(volume / LOUDEST * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
        // SDL counts the repeats after the first pass, so 3 times is passed as 2. Zero or less
        // still plays once, since -1 would loop without end.
        if (Mix_PlayChannel(voice, chunk.get(), std::max(times, 1) - 1) < 0)
            return nullptr;
        // The new entry replaces the last user of this voice, whose samples are let go only now
        // that the channel plays something else.
        return _voices.at(static_cast<std::size_t>(voice)) = std::make_shared<Voice>(weak_from_this(), voice, chunk);
    }

private:
    static constexpr int VOICE_COUNT = 32;
    static constexpr int ALL_VOICES = -1;
    static constexpr double LOUDEST = 2;
    static constexpr Millis IDLE_PERIOD = 20s;

    // `missing` is final, as `close` acts on `open` alone; `closed` may be opened again.
    enum class State { closed, open, missing };

    /// One use of a voice. It keeps its samples alive while they may be sounding.
    class Voice final : public Playback {
    public:
        Voice(std::weak_ptr<Mixer> mixer, int number, Ref<Mix_Chunk> chunk)
            : _mixer(std::move(mixer)), _number(number), _chunk(std::move(chunk)) {}

        // The voice may have passed to another sound meanwhile, so the channel is halted only
        // while its entry is still this object.
        void stop() override {
            const Ref<Mixer> mixer = _mixer.lock();
            if (mixer && mixer->_voices.at(static_cast<std::size_t>(_number)).get() == this)
                Mix_HaltChannel(_number);
        }

    private:
        std::weak_ptr<Mixer> _mixer;
        int _number;
        Ref<Mix_Chunk> _chunk;
    };

    static bool openDevice() {
        constexpr int sampleRate = 44100;
        constexpr int stereo = 2;
        constexpr int bufferSamples = 1024;
        // Keeps SDL from installing its own handlers for the interrupt and terminate signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // No change of format is allowed, so that decoded sounds still fit when the device is opened again.
        if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) != 0) {
            SDL_Quit();
            return false;
        }
        Mix_AllocateChannels(VOICE_COUNT);
        return true;
    }

    void closeIfSilent() {
        if (Mix_Playing(ALL_VOICES) == 0)
            close();
    }

    void close() {
        if (_state != State::open)
            return;
        _state = State::closed;
        _idleCheck.cancel();
        // The device goes before the voices drop their samples, so nothing is mixing from them
        // when they are freed.
        Mix_CloseAudio();
        _voices = {};
        Mix_Quit();
        SDL_Quit();
    }

    State _state = State::closed;
    std::array<Ref<Voice>, VOICE_COUNT> _voices;
    Handle _idleCheck;
};

namespace {

class SdlSound final : public Sound {
public:
    SdlSound(const Ref<Mixer>& mixer, std::string bytes) : _mixer(mixer), _bytes(std::move(bytes)) {}

    Ref<Playback> play(double volume, int times) override {
        const Ref<Mixer> mixer = _mixer.lock();
        if (!mixer || !mixer->open())
            return nullptr;
        // Decoding needs the open device, because SDL_mixer converts to its format. The bytes are
        // taken out first, so a failed decode is not repeated and the sound stays silent.
        if (!_bytes.empty())
            decode(std::exchange(_bytes, {}));
        return _chunk ? mixer->play(_chunk, volume, times) : nullptr;
    }

private:
    void decode(const std::string& bytes) {
        // Closed here, since the mixer forgets to when the bytes are in no format that it knows.
        constexpr int closeSource = 0;
        // The source reads straight from `bytes` without a copy, so they have to last until the
        // decoding is done.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{
            SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
        if (Mix_Chunk* const chunk = Mix_LoadWAV_RW(source.get(), closeSource))
            _chunk = {chunk, Mix_FreeChunk};
    }

    std::weak_ptr<Mixer> _mixer;
    std::string _bytes;
    Ref<Mix_Chunk> _chunk;
};

} // namespace

SdlAudio::SdlAudio() : _mixer(std::make_shared<Mixer>()) {}

Ref<Sound> SdlAudio::load(std::string bytes) {
    return std::make_shared<SdlSound>(_mixer, std::move(bytes));
}

} // namespace kestrova
