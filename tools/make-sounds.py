#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the 13 wave files of the game's sound events in data/.

Every sound is synthesised here from tones, chords and sweeps shaped by
envelopes, so the files are ours and can be made again byte for byte:

    python3 tools/make-sounds.py [output directory]

Format: 16-bit PCM, mono, 22050 Hz. Standard library only.

The three letter sounds are kept short (well under 200 ms) because an
attempt of eight letters plays eight of them one after the other before the
game goes on.
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
LEVEL = 0.20  # target loudness (RMS, as a share of full scale) of every sound
PEAK = 0.80   # but no sample louder than this (about -2 dBFS)

# Equal-tempered note frequencies, A4 = 440 Hz.
_NOTES = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
          "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}


def note(name):
    """'C5' -> frequency in Hz."""
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((_NOTES[pitch] + 12 * (octave - 4)) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def envelope(n, attack, release, decay=0.0):
    """Gains for n samples: a linear attack, an optional exponential decay
    (time constant in seconds) and a linear release at the end, so that
    every sound starts and stops without a click."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    gains = []
    for i in range(n):
        g = 1.0
        if i < a:
            g = i / a
        if decay > 0:
            g *= math.exp(-(i / RATE) / decay)
        if i >= n - r:
            g *= (n - i) / r
        gains.append(g)
    return gains


def tone(freq, seconds, harmonics=((1, 1.0),), attack=0.005, release=0.03,
         decay=0.0, vibrato=0.0, glide_to=None):
    """A tone made of weighted harmonics. glide_to sweeps the pitch to
    another frequency over the length of the tone (exponentially)."""
    n = int(round(seconds * RATE))
    gains = envelope(n, attack, release, decay)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + 0.006 * math.sin(2 * math.pi * vibrato * t)
        phase += 2 * math.pi * f / RATE
        s = 0.0
        for h, w in harmonics:
            s += w * math.sin(h * phase)
        out.append(s * gains[i])
    return out


def mix(*parts):
    """Parts given as (start in seconds, samples, gain), summed."""
    length = 0
    for start, samples, _ in parts:
        length = max(length, int(round(start * RATE)) + len(samples))
    out = [0.0] * length
    for start, samples, gain in parts:
        o = int(round(start * RATE))
        for i, s in enumerate(samples):
            out[o + i] += s * gain
    return out


def normalise(samples):
    """Brings every sound to the same loudness, so that a bright ping and a
    low knock sound equally loud, without letting a peak go above PEAK."""
    top = max(abs(s) for s in samples) or 1.0
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
    gain = min(LEVEL / rms, PEAK / top)
    return [s * gain for s in samples]


def write(path, samples):
    samples = normalise(samples)
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


# Timbres.
BELL = ((1, 1.0), (2, 0.45), (3, 0.18), (4.2, 0.12))
BRASS = ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3), (5, 0.18), (6, 0.1))
FLUTE = ((1, 1.0), (2, 0.15), (3, 0.05))
WOOD = ((1, 1.0), (3, 0.25), (5, 0.08))


def arpeggio(names, step, length, timbre, gain=1.0, decay=0.25):
    return [(i * step, tone(note(n), length, timbre, decay=decay), gain)
            for i, n in enumerate(names)]


def wstart():
    # Opening jingle: a rising arpeggio that settles on a held major chord.
    parts = arpeggio(["C5", "E5", "G5", "C6"], 0.14, 0.45, BELL, decay=0.3)
    for n in ("C5", "E5", "G5", "C6"):
        parts.append((0.56, tone(note(n), 0.94, FLUTE, attack=0.02,
                                 release=0.35, decay=0.6, vibrato=5.0), 0.45))
    return mix(*parts)


def wend():
    # Closing: the opening arpeggio falling back, softly.
    parts = arpeggio(["C6", "G5", "E5", "C5"], 0.16, 0.55, BELL, decay=0.3)
    parts.append((0.64, tone(note("C4"), 0.5, FLUTE, attack=0.02,
                             release=0.3, decay=0.4), 0.5))
    return mix(*parts)


def wnew():
    # New game: an upward sweep ending on a bright chime.
    return mix((0.0, tone(300, 0.22, FLUTE, release=0.05, glide_to=900), 0.6),
               (0.2, tone(note("A5"), 0.4, BELL, decay=0.15), 0.8),
               (0.2, tone(note("E6"), 0.4, BELL, decay=0.12), 0.4))


def wstop():
    # Game stopped: two falling tones.
    return mix((0.0, tone(note("G4"), 0.2, WOOD, decay=0.12), 1.0),
               (0.2, tone(note("C4"), 0.3, WOOD, decay=0.15), 1.0))


def wlgod():
    # Letter well placed: a short bright ping (kept under 150 ms).
    return mix((0.0, tone(note("E6"), 0.14, BELL, attack=0.003, release=0.03,
                          decay=0.06), 1.0),
               (0.0, tone(note("B6"), 0.14, FLUTE, attack=0.003, release=0.03,
                          decay=0.04), 0.35))


def wlbad():
    # Letter badly placed: a rounder, middle tone.
    return tone(note("A5"), 0.14, WOOD, attack=0.004, release=0.03,
                decay=0.07)


def wlnot():
    # Letter absent: a low, dull knock, falling slightly.
    return tone(note("A3"), 0.13, WOOD, attack=0.003, release=0.03,
                decay=0.05, glide_to=note("E3"))


def wyes():
    # Word found: a quick major arpeggio, then the chord.
    parts = arpeggio(["G4", "C5", "E5", "G5"], 0.09, 0.3, BELL, decay=0.2)
    for n in ("C5", "E5", "G5"):
        parts.append((0.36, tone(note(n), 0.5, BELL, decay=0.25,
                                 release=0.2), 0.5))
    return mix(*parts)


def wno():
    # Word missed: a descending "wah-wah" in minor.
    return mix((0.0, tone(note("E4"), 0.25, BRASS, attack=0.02, release=0.06,
                          vibrato=4.0), 0.8),
               (0.26, tone(note("D#4"), 0.25, BRASS, attack=0.02,
                           release=0.06, vibrato=4.0), 0.8),
               (0.52, tone(note("D4"), 0.45, BRASS, attack=0.02, release=0.2,
                           vibrato=5.0, glide_to=note("C#4")), 0.8))


def wtime():
    # Time out: three quick alarm beeps.
    beep = tone(note("A5"), 0.12, ((1, 1.0), (3, 0.2)), attack=0.004,
                release=0.02)
    return mix((0.0, beep, 1.0), (0.2, beep, 1.0), (0.4, beep, 1.0),
               (0.4, tone(note("E5"), 0.3, FLUTE, release=0.15), 0.5))


def wby():
    # Yellow ball: a rising sparkle of short chimes.
    return mix(*arpeggio(["C6", "E6", "G6", "C7"], 0.06, 0.18, BELL,
                         decay=0.07))


def wbn():
    # Black ball: a low falling tone.
    return tone(note("G3"), 0.45, BRASS, attack=0.01, release=0.15,
                decay=0.3, glide_to=note("C3"))


def wsup():
    # Super bonus: a brass fanfare, three pick-up notes and a held chord.
    short = 0.12
    parts = [(0.0, tone(note("G4"), short, BRASS, attack=0.01, release=0.03), 1.0),
             (0.15, tone(note("G4"), short, BRASS, attack=0.01, release=0.03), 1.0),
             (0.30, tone(note("G4"), short, BRASS, attack=0.01, release=0.03), 1.0),
             (0.45, tone(note("C5"), 0.35, BRASS, attack=0.01, release=0.05), 1.0),
             (0.82, tone(note("E5"), 0.2, BRASS, attack=0.01, release=0.04), 0.9)]
    for n, g in (("C5", 0.6), ("E5", 0.5), ("G5", 0.5), ("C6", 0.35)):
        parts.append((1.04, tone(note(n), 0.8, BRASS, attack=0.02,
                                 release=0.4, vibrato=5.0), g))
    return mix(*parts)


SOUNDS = [
    ("wstart.wav", wstart), ("wend.wav", wend), ("wnew.wav", wnew),
    ("wstop.wav", wstop), ("wlgod.wav", wlgod), ("wlbad.wav", wlbad),
    ("wlnot.wav", wlnot), ("wyes.wav", wyes), ("wno.wav", wno),
    ("wtime.wav", wtime), ("wby.wav", wby), ("wbn.wav", wbn),
    ("wsup.wav", wsup),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS:
        samples = make()
        write(os.path.join(out, name), samples)
        print("%-11s %5d ms" % (name, round(1000 * len(samples) / RATE)))


if __name__ == "__main__":
    main()
