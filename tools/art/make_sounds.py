#!/usr/bin/env python3
"""Synthesises the button click and the background music."""

import math
from array import array

from drawing import ROOT, ease, ffmpeg

RATE_HZ = 44100
BEAT_SECONDS = 0.75
BEATS_PER_BAR = 4

# One bar a row: the chord's MIDI notes, then the melody as (beat, note).
BARS = [
    ((41, 57, 60, 64), ((0, 72), (1.5, 77), (2, 76), (3, 72))),
    ((48, 55, 60, 64), ((0, 74), (1, 76), (2, 67))),
    ((50, 57, 60, 65), ((0, 69), (1.5, 74), (2, 77), (3, 81))),
    ((46, 57, 62, 65), ((0, 79), (1, 77), (2, 74))),
    ((41, 57, 60, 64), ((0, 72), (1.5, 77), (2, 79), (3, 81))),
    ((45, 55, 60, 64), ((0, 84), (1.5, 79), (2, 76))),
    ((46, 57, 62, 65), ((0, 77), (1, 81), (2, 77), (3, 74))),
    ((48, 55, 62, 64), ((0, 79), (2, 76))),
    ((50, 57, 60, 65), ((0, 77), (1.5, 76), (2, 74), (3, 69))),
    ((46, 57, 62, 65), ((0, 70), (1, 74), (2, 77))),
    ((43, 58, 62, 65), ((0, 79), (1.5, 77), (2, 74))),
    ((48, 55, 60, 64), ((0, 76), (1, 74), (2, 67))),
]


def tone(note, seconds, envelope, overtones):
    step = math.tau * 440 * 2 ** ((note - 69) / 12) / RATE_HZ
    return [envelope(i / RATE_HZ) * sum(level * math.sin(step * i * (n + 1)) for n, level in enumerate(overtones))
            for i in range(int(seconds * RATE_HZ))]


def pad(note):
    return tone(note, 4.4, lambda t: ease(t, 0, 1.2) * (1 - ease(t, 2.8, 4.4)), (1, 0.3, 0.1))


def bell(note):
    return tone(note, 2.5, lambda t: ease(t, 0, 0.012) * math.exp(-2.2 * t) * (1 - ease(t, 2, 2.5)), (1, 0.2, 0.06))


def music():
    length = round(len(BARS) * BEATS_PER_BAR * BEAT_SECONDS * RATE_HZ)
    samples = [0.0] * (2 * length)

    def add(sound, beat, left, right):
        # Tails wrap round to the start, which makes the loop seamless.
        for index, value in enumerate(sound, round(beat * BEAT_SECONDS * RATE_HZ)):
            position = 2 * (index % length)
            samples[position] += value * left
            samples[position + 1] += value * right

    for bar, (chord, melody) in enumerate(BARS):
        start = bar * BEATS_PER_BAR
        for note in chord:
            add(pad(note - 0.03), start - 0.6, 0.28, 0.08)
            add(pad(note + 0.03), start - 0.6, 0.08, 0.28)
        for beat, note in melody:
            sound = bell(note)
            for delay, left, right in ((0, 0.7, 0.7), (0.75, 0.22, 0.05), (1.5, 0.03, 0.12)):
                add(sound, start + beat + delay, left, right)
    return samples


def click():
    def ping(t):
        return ease(t, 0, 0.002) * math.exp(-55 * t) * (1 - ease(t, 0.06, 0.09))

    return [low + 0.5 * high for low, high in zip(tone(84, 0.09, ping, (1, 0.15)), tone(91, 0.09, ping, (1,)))]


def write(name, samples, channels, peak, *options):
    gain = peak / max(map(abs, samples))
    ffmpeg("-f", "f32le", "-ar", RATE_HZ, "-ac", channels, "-i", "-", *options, "-bitexact",
           ROOT / "assets/sounds" / name, data=array("f", (value * gain for value in samples)).tobytes())


if __name__ == "__main__":
    write("click.wav", click(), 1, 0.4)
    write("music.ogg", music(), 2, 0.3, "-c:a", "libvorbis", "-q:a", 4)
