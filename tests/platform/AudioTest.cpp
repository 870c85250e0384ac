/*
 * Tests real sound output by letting SDL's disk driver write the mix to a temporary file and
 * reading back the level. Since the test sound is constant, the last sample tells which playbacks
 * are running and how loud they are. A manual clock governs when the idle device closes.
 */
#include "platform/audio/SdlAudio.h"
#include "platform/storage/Files.h"
#include "support/waitUntil.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace kestrova {
namespace {

using namespace std::string_literals;

/// A WAV file of 16-bit mono at 44100 Hz whose 32768 samples are all 0x1010.
const std::string HUM = "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\0\0\1\0"s +
                        std::string(65536, '\x10');
constexpr std::int16_t HUM_LEVEL = 0x1010;

class SoundOutput : public testing::Test {
protected:
    // The members, audio among them, are built before this body runs. The variables still take
    // effect because the device is not opened until something plays.
    SoundOutput() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", mixPath.c_str());
    }
    ~SoundOutput() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

    /// Whether the mix that the driver writes to disk comes to stand at the level.
    bool reaches(int level) {
        // The file grows without any signal, so the timer wakes the event loop every 5 ms for
        // another look.
        QTimer look;
        look.start(5ms);
        return waitUntil(clock, [&] {
            const std::string mix = Files::read(mixPath).value_or("");
            // Stays -1, which is none of the levels asked for, while the file is missing or too
            // short.
            std::int16_t sample = -1;
            if (mix.size() >= sizeof sample)
                std::memcpy(&sample, &mix[mix.size() - sizeof sample], sizeof sample);
            return sample == level;
        });
    }

    QTemporaryDir folder;
    const std::string mixPath = folder.filePath("mix.raw").toStdString();
    ManualClock clock;
    SdlAudio audio;
    const Ref<Sound> hum = audio.load(HUM);
};

TEST_F(SoundOutput, PlaybacksOverlapAndStopOneByOne) {
    const Ref<Playback> full = hum->play(2, 100);
    const Ref<Playback> half = hum->play(1, 100);
    // Full volume gives 4112 and half volume 2056, so both together come to 6168.
    EXPECT_TRUE(reaches(HUM_LEVEL + HUM_LEVEL / 2));
    full->stop();
    EXPECT_TRUE(reaches(HUM_LEVEL / 2));

    // The new sound plays on although its handle is dropped. Stopping full a second time must not
    // reach it.
    hum->play(2, 100);
    full->stop();
    half->stop();
    EXPECT_TRUE(reaches(HUM_LEVEL)) << "an ended playback must not stop the sound that took its voice";
}

TEST_F(SoundOutput, TheDeviceIsOpenOnlyWhileItIsNeeded) {
    EXPECT_FALSE(std::filesystem::exists(mixPath));
    const Ref<Playback> playback = hum->play(2, 100);
    // A minute of waiting must not close the device while something plays.
    clock.advance(1min);
    EXPECT_TRUE(reaches(HUM_LEVEL));

    playback->stop();
    clock.advance(1min);
    std::filesystem::remove(mixPath);
    hum->play(1, 100);
    EXPECT_TRUE(reaches(HUM_LEVEL / 2)) << "only a device that was closed writes its file anew";
}

TEST_F(SoundOutput, WithoutADeviceOrASoundThereIsSilence) {
    // The fixture's audio has not opened a device yet, so the unknown driver is met at this first
    // play.
    qputenv("SDL_AUDIODRIVER", "none such");
    EXPECT_FALSE(hum->play(1, 1));

    qputenv("SDL_AUDIODRIVER", "dummy");
    SdlAudio working;
    EXPECT_FALSE(working.load("not a sound")->play(1, 1));
    EXPECT_FALSE(working.load("")->play(1, 1));
}

} // namespace
} // namespace kestrova
