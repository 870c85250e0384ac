#!/usr/bin/env python3
"""Synthesises the skin's sound effects and the two streamed tunes. Every run writes the same files.

A sound is a list of samples. Instruments make short ones, and `mix` lays them on a time line.
Needs `lame` for the tunes.
"""

import math
import random
import struct
import subprocess
import tempfile
import wave
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
RATE = 32000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

noise = random.Random()


# Building blocks


def samples_in(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as "A4" or "Bb3"."""
    semitone = SEMITONES[note[0]] - ("b" in note) + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def scaled(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def faded(sound, fade_in, fade_out):
    """Starts and ends on silence, so that neither end clicks."""
    sound = list(sound)
    for seconds, first, step in ((fade_in, 0, 1), (fade_out, -1, -1)):
        count = min(samples_in(seconds), len(sound))
        for i in range(count):
            sound[first + i * step] *= math.sin(math.pi / 2 * i / count) ** 2
    return sound


def mix(*parts):
    """Adds up parts of the form (start in seconds, gain, sound)."""
    result = [0.0] * max(samples_in(start) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        for i, sample in enumerate(sound, samples_in(start)):
            result[i] += gain * sample
    return result


def struck(frequency, ring, modes, attack):
    """A struck body that dies away in `ring` seconds. A mode is (frequency ratio, gain, share of `ring`)."""
    sound = [0.0] * samples_in(ring)
    for ratio, gain, share in modes:
        if frequency * ratio < 0.4 * RATE:
            turn = math.tau * frequency * ratio / RATE
            decay = -6 / (ring * share * RATE)
            for i in range(len(sound)):
                sound[i] += gain * math.exp(decay * i) * math.sin(turn * i)
    return scaled(faded(sound, attack, ring / 5), 1)


def rustle(seconds, from_hz, to_hz, crest):
    """Noise in a gliding band, loudest after the share `crest` of its length."""
    count = samples_in(seconds)
    low = band = smooth = 0.0
    sound = []
    for i in range(count):
        at = i / count
        tuning = 2 * math.sin(math.pi * from_hz * (to_hz / from_hz) ** at / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.8 * band)
        smooth += 0.55 * (band - smooth)
        level = at / crest if at < crest else (1 - at) / (1 - crest)
        sound.append(smooth * level**2)
    return scaled(sound, 1)


def in_room(sound, tail):
    """Adds the soft echo of a furnished room, which dies away in `tail` seconds."""
    dry = sound + [0.0] * samples_in(tail / 3)
    echoes = []
    for delay in (0.0231, 0.0297, 0.0371, 0.0437, 0.0533):
        lag = samples_in(delay)
        feedback = 0.001 ** (delay / tail)
        echo = [0.0] * len(dry)
        damped = 0.0
        for i in range(lag, len(dry)):
            damped += 0.45 * (dry[i - lag] + feedback * echo[i - lag] - damped)
            echo[i] = damped
        echoes.append((0, 0.07, echo))
    return faded(mix((0, 1, dry), *echoes), 0, tail / 3)


# Instruments


def marimba(note, ring=0.45):
    return struck(pitch(note), ring, [(1, 1, 1), (3.98, 0.3, 0.3), (9.9, 0.06, 0.1)], 0.002)


def bell(note, ring=0.9):
    return struck(pitch(note), ring, [(1, 1, 1), (2, 0.3, 0.6), (3.01, 0.12, 0.4), (5.43, 0.05, 0.15)], 0.003)


def wood(frequency, ring=0.06):
    return struck(frequency, ring, [(1, 1, 1), (1.58, 0.4, 0.6), (2.76, 0.25, 0.4)], 0.0006)


def felt(frequency):
    """The dull pat of something landing on the table."""
    return mix((0, 0.8, wood(frequency, 0.08)), (0, 0.5, rustle(0.04, 900, 400, 0.1)))


def flick(frequency, seconds=0.03):
    return rustle(seconds, frequency, frequency * 0.6, 0.1)


def chip():
    """A clay chip that lands on another and bounces once."""
    clack = struck(noise.uniform(2100, 2900), 0.045, [(1, 1, 1), (1.47, 0.7, 0.7), (2.09, 0.4, 0.5)], 0.0004)
    return mix((0, 0.8, clack), (0, 0.5, flick(3600, 0.008)), (noise.uniform(0.014, 0.024), 0.3, clack))


def chips(count, seconds):
    gap = seconds / count
    return mix(*(((i + noise.uniform(0, 0.6)) * gap, noise.uniform(0.5, 1), chip()) for i in range(count)))


def riffle(count, seconds):
    """Cards that spring off the thumb, faster and faster."""

    def card(at):
        swell = 0.4 + 0.6 * math.sin(math.pi * at)
        return seconds * at**0.8, swell * noise.uniform(0.7, 1), flick(1900 + 1400 * at, 0.018)

    return mix(*(card(i / count) for i in range(count)))


def phrase(instrument, notes, beat, ring):
    """Plays one word of `notes` on each beat: "C4+E4" is a chord and "-" a rest."""
    chords = [(i * beat, word.split("+")) for i, word in enumerate(notes.split()) if word != "-"]
    return mix(*((at + 0.008 * n, len(chord) ** -0.5, instrument(note, ring))
                 for at, chord in chords for n, note in enumerate(chord)))


# The sounds, each as (peak, recipe). All tunes are in C major or A minor, so that those that overlap agree.
# Effects are played at twice their recorded level: no peak may exceed 0.45.

EFFECTS = {
    "Achievement": (0.38, lambda: in_room(phrase(bell, "G5 C6 G5 E6+G6", 0.09, 0.8), 0.7)),
    "BalanceUpdate": (0.32, lambda: in_room(chips(13, 0.6), 0.25)),
    "ButtonClick": (0.20, lambda: wood(1050, 0.045)),
    "BuyChips": (0.36, lambda: in_room(mix((0, 0.8, chips(3, 0.14)),
                                           (0.14, 0.8, phrase(bell, "G5 E6", 0.07, 0.6))), 0.5)),
    "CardDeal": (0.16, lambda: rustle(0.06, 3400, 1700, 0.25)),
    "DailyBonus": (0.40, lambda: in_room(mix((0, 1, phrase(bell, "C5 D5 E5 G5 A5 C6 D6 E6", 0.06, 0.7)),
                                             (0.45, 0.6, chips(7, 0.4))), 0.7)),
    "Discard": (0.34, lambda: mix((0, 0.35, rustle(0.07, 1400, 2600, 0.7)), (0.055, 0.9, flick(2300)),
                                  (0.06, 0.8, felt(190)))),
    "In": (0.26, lambda: in_room(phrase(marimba, "G4 C5", 0.09, 0.35), 0.35)),
    "InterfaceAlertSound": (0.28, lambda: in_room(phrase(marimba, "D5+A5 D5+A5", 0.12, 0.3), 0.35)),
    "LeaveTable": (0.28, lambda: in_room(mix((0, 0.3, rustle(0.25, 1600, 500, 0.3)),
                                             (0.03, 1, phrase(marimba, "G5 D5 G4", 0.1, 0.4))), 0.4)),
    "LevelUp": (0.42, lambda: in_room(mix((0, 1, phrase(marimba, "C4 G4 C5 D5 G5", 0.08, 0.45)),
                                          (0.42, 1, phrase(bell, "C5+G5+D6+E6", 0, 1.0))), 0.8)),
    "Loser": (0.30, lambda: in_room(phrase(marimba, "E5 C5 A3+A4", 0.2, 0.75), 0.6)),
    "MeldArea": (0.15, lambda: mix((0, 0.6, flick(1700, 0.025)), (0.002, 0.8, wood(420, 0.055)))),
    "MidCards": (0.26, lambda: mix((0, 0.7, rustle(0.15, 1000, 3200, 0.7)), (0.125, 0.8, flick(3500, 0.02)))),
    "PlayerTurn": (0.32, lambda: in_room(phrase(bell, "E5 A5", 0.13, 0.75), 0.5)),
    "Reshuffle": (0.34, lambda: mix((0, 1, riffle(26, 0.5)), (0.54, 0.45, rustle(0.2, 2400, 900, 0.3)),
                                    (0.76, 0.6, felt(240)), (0.87, 0.45, felt(260)))),
    "RoomSwitch": (0.20, lambda: mix((0, 1, rustle(0.24, 450, 1500, 0.5)), (0.17, 0.3, marimba("G5", 0.15)))),
    "SortCards": (0.28, lambda: mix((0, 1, riffle(8, 0.2)), (0.23, 0.55, felt(280)))),
    "Timeout": (0.32, lambda: in_room(mix(*((0.15 * i, 0.8, wood((880, 660)[i % 2], 0.09)) for i in range(4)),
                                          (0.6, 1, marimba("E4"))), 0.3)),
    "Winner": (0.42, lambda: in_room(mix((0, 1, phrase(marimba, "G4 C5 E5 G5 - E5 C4+G4+E5", 0.095, 0.6)),
                                         (0.57, 0.9, phrase(bell, "G5+C6", 0, 1.0))), 0.8)),
}

# The end of a tournament. These are played at their recorded level.
TUNES = {
    "Winner": (0.80, lambda: in_room(mix(
        (0, 0.9, phrase(marimba, "G4 C5 E5 G5 - E5 A5 - F5 C6 - A5 B5 G5 D6 C6", 0.13, 0.55)),
        (0, 0.6, phrase(marimba, "C3+G3 E4+G4 F3+C4 F4+A4 G3+D4 C3+G3+E4", 0.39, 1.0)),
        (1.95, 0.8, phrase(bell, "E5+G5+C6 - E6 G6", 0.11, 1.6)),
        (2.05, 0.3, chips(14, 0.9))), 1.1)),
    "Loser": (0.55, lambda: in_room(mix(
        (0, 0.9, phrase(marimba, "E5 - D5 C5 - A4 B4 - G4 C5", 0.19, 0.8)),
        (0, 0.6, phrase(marimba, "A3+E4 F3+C4 G3+D4 C3+G3+E4", 0.57, 1.2)),
        (1.71, 0.25, bell("G5", 1.3))), 1.0)),
}


def write_wav(path, peak, recipe):
    # Seeded by name, so that changing one sound leaves the others as they are.
    noise.seed(path.stem)
    sound = scaled(faded(recipe(), 0.001, 0.008), peak)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(sound)}h", *(round(32767 * sample) for sample in sound)))


def main():
    effects = ASSETS / "skin" / "sounds"
    effects.mkdir(parents=True, exist_ok=True)
    for name, (peak, recipe) in EFFECTS.items():
        write_wav(effects / f"{name}_snd.wav", peak, recipe)

    tunes = ASSETS / "sounds"
    tunes.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, (peak, recipe) in TUNES.items():
            source = Path(scratch) / f"{name}.wav"
            write_wav(source, peak, recipe)
            subprocess.run(["lame", "--quiet", "-m", "m", "-b", "96", source, tunes / f"{name}.mp3"], check=True)


if __name__ == "__main__":
    main()
