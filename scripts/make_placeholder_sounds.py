#!/usr/bin/env python3
"""Writes the placeholder clips of the sound service's scene banks under content/assets.

Simple generated tones, one per slot the game plays, as 16-bit mono WAV files of a few KB.
Each can be replaced by a recorded clip under the same resource path without touching code.
The voice clips (Sound/Language/...) come from scripts/make_voice_clips.py.

Usage: scripts/make_placeholder_sounds.py [assets folder]   (default: content/assets)
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 11025  # effects
LOOP_RATE = 8000  # background loops


def tone(hz, seconds, amp=0.5, decay=0.0, rate=RATE):
    """A sine, optionally dying away exponentially (decay in 1/s)."""
    n = int(seconds * rate)
    return [amp * math.sin(2 * math.pi * hz * i / rate) * math.exp(-decay * i / rate)
            for i in range(n)]


def chirp(hz0, hz1, seconds, amp=0.4, rate=RATE):
    n = int(seconds * rate)
    out, phase = [], 0.0
    for i in range(n):
        hz = hz0 + (hz1 - hz0) * i / max(1, n - 1)
        phase += 2 * math.pi * hz / rate
        out.append(amp * math.sin(phase))
    return out


def noise(seconds, amp=0.3, decay=0.0, smooth=0.0, seed=1, rate=RATE):
    """Noise, low-passed by `smooth` (0 none .. 0.95 dull)."""
    rng = random.Random(seed)
    n = int(seconds * rate)
    out, last = [], 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(amp * last * math.exp(-decay * i / rate))
    return out


def silence(seconds, rate=RATE):
    return [0.0] * int(seconds * rate)


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def fade(samples, ms=5, rate=RATE):
    """Short fades at both ends so a clip starts and stops without a click."""
    k = min(len(samples) // 2, int(rate * ms / 1000))
    out = list(samples)
    for i in range(k):
        g = i / k
        out[i] *= g
        out[-1 - i] *= g
    return out


def note(hz, seconds=0.12, amp=0.4):
    return fade(tone(hz, seconds, amp, decay=8.0))


def chord_loop(freqs, seconds=1.0, amp=0.12):
    # Whole-hertz partials over a whole second meet themselves at the loop point, so the
    # loop needs no fade.
    return mix(*[tone(f, seconds, amp, rate=LOOP_RATE) for f in freqs])


CLIPS = {
    # Background loops: 0 most play scenes, 1 the mini putting games.
    "Sound/BackGround/BackGroundEx01": (chord_loop([110, 165, 220, 277]), LOOP_RATE),
    "Sound/BackGround/BackGroundEx02": (chord_loop([131, 196, 262, 330]), LOOP_RATE),
    # Button clicks: 0 on-screen buttons, 2 sensor-key actions in popups.
    "Sound/Effect/Button01": (fade(tone(1200, 0.04, 0.4, decay=40)), RATE),
    "Sound/Effect/Button03": (fade(tone(900, 0.06, 0.4, decay=30)), RATE),
    # Hits: 3 gateball and putter, 4 other clubs.
    "Sound/Effect/Hit04": (fade(mix(tone(600, 0.09, 0.5, decay=45),
                                    noise(0.03, 0.3, decay=120, seed=4))), RATE),
    "Sound/Effect/Hit05": (fade(mix(tone(300, 0.14, 0.5, decay=30),
                                    noise(0.04, 0.4, decay=90, seed=5))), RATE),
    # Ball contacts.
    "Sound/Effect/Bound01": (fade(seq(note(1000, 0.05), note(900, 0.05), note(800, 0.08))),
                             RATE),  # into the cup
    "Sound/Effect/Bound02": (fade(noise(0.25, 0.35, decay=10, smooth=0.85, seed=2)), RATE),  # water
    "Sound/Effect/Bound03": (fade(tone(180, 0.07, 0.5, decay=50)), RATE),  # land
    "Sound/Effect/Bound05": (fade(noise(0.12, 0.3, decay=25, smooth=0.7, seed=3)), RATE),  # bunker
    "Sound/Effect/Bound06": (fade(tone(500, 0.06, 0.45, decay=60)), RATE),  # tree
    "Sound/Effect/Bound07": (fade(tone(1500, 0.15, 0.35, decay=25)), RATE),  # stick, road
    "Sound/Effect/Bound08": (fade(tone(250, 0.06, 0.35, decay=60)), RATE),  # green
    "Sound/Effect/Bound09": (fade(noise(0.07, 0.2, decay=40, smooth=0.5, seed=9)), RATE),  # cloth
    # Events.
    "Sound/Effect/Event01": (seq(note(660), note(440, 0.2)), RATE),  # restore failed
    "Sound/Effect/Event02": (seq(note(440), note(660, 0.2)), RATE),  # reset, retake, restored
    "Sound/Effect/Event05": (seq(note(523), note(659), note(784, 0.25)), RATE),  # score banner
    "Sound/Effect/Event06": (fade(tone(150, 0.2, 0.35, decay=6)), RATE),  # cancel or miss
    "Sound/Effect/Event07": (note(880, 0.1), RATE),  # swing start
    "Sound/Effect/Event08": (fade(chirp(500, 1000, 0.18)), RATE),  # sensor connected
    "Sound/Effect/Event09": (fade(chirp(1000, 500, 0.18)), RATE),  # sensor lost
    "Sound/Effect/Event10": (seq(note(200, 0.08), silence(0.04), note(200, 0.08)), RATE),  # bad impact
    # Score banner sparkle.
    "Sound/Particle/Event01": (seq(note(1319, 0.05, 0.25), note(1568, 0.05, 0.25),
                                   note(2093, 0.12, 0.25)), RATE),
    # Putting-practice results.
    "Sound/Musical/Musical06": (note(523, 0.3), RATE),
    "Sound/Musical/Musical08": (note(659, 0.3), RATE),
    "Sound/Musical/Musical09": (note(784, 0.3), RATE),
    # The address pose is taken.
    "Sound/Voice/Ready01": (seq(note(660, 0.07, 0.3), silence(0.05), note(660, 0.07, 0.3)), RATE),
}


def write(path, samples, rate):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767)))))
                      for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "content", "assets")
    for name, (samples, rate) in sorted(CLIPS.items()):
        write(os.path.join(root, name + ".wav"), samples, rate)


if __name__ == "__main__":
    main()
