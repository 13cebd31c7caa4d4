"""Sound synthesis on plain Python arrays of samples (mono, RATE Hz, -1..1).

Building blocks for the effect and music recipes: oscillators with a pitch
that may glide, noise, envelopes, simple filters, and mixing into a buffer
that may wrap around (for loops that play without a seam).
"""

import math
import random
from array import array

RATE = 44100
TAU = 2 * math.pi


def silence(seconds):
    return array("d", bytes(8 * int(seconds * RATE)))


def samples(seconds):
    return int(seconds * RATE)


def tone(freq, seconds, wave="sine", harmonics=None, phase=0.0):
    """An oscillator; `freq` is a number or a function of time in seconds.

    `harmonics` is a list of (multiple, gain) pairs added to the fundamental.
    """
    n = samples(seconds)
    out = array("d", bytes(8 * n))
    parts = harmonics or [(1, 1.0)]
    glide = callable(freq)
    ph = phase
    for i in range(n):
        f = freq(i / RATE) if glide else freq
        ph += TAU * f / RATE
        if wave == "sine":
            v = 0.0
            for m, g in parts:
                v += g * math.sin(ph * m)
        elif wave == "triangle":
            x = (ph / TAU) % 1.0
            v = 4 * abs(x - 0.5) - 1
        elif wave == "square":
            v = 1.0 if math.sin(ph) >= 0 else -1.0
        else:  # saw
            v = 2 * ((ph / TAU) % 1.0) - 1
        out[i] = v
    return out


def noise(seconds, seed=1):
    rng = random.Random(seed)
    n = samples(seconds)
    return array("d", (rng.uniform(-1, 1) for _ in range(n)))


def envelope(sig, attack=0.005, decay=None, release=0.01, sustain=1.0):
    """Attack, then either an exponential decay with time constant `decay` or a
    held level, and a release at the end; never starts or ends with a jump."""
    n = len(sig)
    a = max(1, samples(attack))
    r = max(1, samples(release))
    out = array("d", sig)
    for i in range(n):
        t = i / RATE
        g = min(1.0, i / a)
        if decay:
            g *= math.exp(-max(0.0, t - attack) / decay)
        else:
            g *= sustain
        if i > n - r:
            g *= (n - i) / r
        out[i] *= g
    return out


def shape(sig, points):
    """Multiplies by a piecewise-linear gain given as (seconds, gain) points."""
    out = array("d", sig)
    pts = [(samples(t), g) for t, g in points]
    j = 0
    for i in range(len(out)):
        while j + 1 < len(pts) - 1 and i >= pts[j + 1][0]:
            j += 1
        (i0, g0), (i1, g1) = pts[j], pts[min(j + 1, len(pts) - 1)]
        if i <= i0:
            g = g0
        elif i >= i1:
            g = g1
        else:
            g = g0 + (g1 - g0) * (i - i0) / (i1 - i0)
        out[i] *= g
    return out


def lowpass(sig, cutoff):
    """One-pole low-pass; `cutoff` in Hz or a function of time."""
    out = array("d", sig)
    y = 0.0
    varying = callable(cutoff)
    k = 1 - math.exp(-TAU * cutoff / RATE) if not varying else 0.0
    for i in range(len(out)):
        if varying:
            k = 1 - math.exp(-TAU * cutoff(i / RATE) / RATE)
        y += k * (out[i] - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return array("d", (a - b for a, b in zip(sig, low)))


def bandpass(sig, centre, q=2.0):
    """Two-pole resonant band-pass (constant peak gain); `centre` may vary in time."""
    out = array("d", bytes(8 * len(sig)))
    x1 = x2 = y1 = y2 = 0.0
    varying = callable(centre)
    for i, x in enumerate(sig):
        f = centre(i / RATE) if varying else centre
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * q)
        cw = math.cos(w)
        a0 = 1 + alpha
        y = (alpha * x - alpha * x2 + 2 * cw * y1 - (1 - alpha) * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def gain(sig, g):
    return array("d", (v * g for v in sig))


def mix_into(buf, sig, at_seconds, g=1.0, wrap=False):
    """Adds `sig` into `buf` from `at_seconds` on; with `wrap` the tail that runs
    past the end continues at the start (a seamless loop)."""
    start = samples(at_seconds)
    n = len(buf)
    for i, v in enumerate(sig):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * g


def crossfade_loop(sig, start, seconds, over=0.3):
    """`seconds` of `sig` from `start` on, made to loop: the `over` seconds
    that follow fade in over the start at equal power, so a steady noise
    neither clicks nor dips where it starts again."""
    s0, n, m = samples(start), samples(seconds), samples(over)
    out = array("d", sig[s0:s0 + n])
    for i in range(m):
        w = i / m
        out[i] = out[i] * math.sqrt(w) + sig[s0 + n + i] * math.sqrt(1 - w)
    return out


def mix(seconds, *layers):
    """A new buffer of `seconds` holding each (signal, at, gain) layer."""
    buf = silence(seconds)
    for sig, at, g in layers:
        mix_into(buf, sig, at, g)
    return buf


def normalise(sig, peak=0.89):
    top = max((abs(v) for v in sig), default=0.0)
    if top == 0:
        return array("d", sig)
    return gain(sig, peak / top)


def soft_clip(sig):
    return array("d", (math.tanh(v) for v in sig))


def edges(sig, seconds=0.005):
    """Fades the first and last few milliseconds so a sound never clicks."""
    out = array("d", sig)
    n = min(len(out) // 2, samples(seconds))
    for i in range(n):
        g = i / n
        out[i] *= g
        out[-1 - i] *= g
    return out


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)
