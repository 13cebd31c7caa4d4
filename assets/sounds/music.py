"""The five music tracks: seamless loops composed from a few rules.

Each track has its own key, tempo, chord progression, instruments and
groove. The melody walks the major pentatonic of the key, lands on chord
tones on strong beats and is built in phrases (A, A', B, A) so that it
sounds like a tune rather than a random walk. Every note is mixed into a
buffer that wraps around, so tails that ring past the end continue at the
start and the loop point has no seam.
"""

import math
import random

from sounds import names as N
from wp import jobs as wpjobs
from wp.synth import (bandpass, envelope, highpass, lowpass, midi, mix_into, noise, normalise,
                      silence, soft_clip, tone, gain)

MAJOR = [0, 2, 4, 5, 7, 9, 11]
PENTATONIC = [0, 2, 4, 7, 9]

_cache = {}


def _note(instrument, note, seconds):
    key = (instrument, note, round(seconds, 4))
    if key not in _cache:
        _cache[key] = INSTRUMENTS[instrument](note, seconds)
    return _cache[key]


def bell(note, seconds):
    return envelope(tone(midi(note), seconds + 0.6, harmonics=[(1, 1), (2, 0.3), (3, 0.08), (4.2, 0.05)]),
                    attack=0.003, decay=0.35, release=0.05)


def marimba(note, seconds):
    return envelope(tone(midi(note), 0.7, harmonics=[(1, 1), (4, 0.22), (10, 0.04)]),
                    attack=0.002, decay=0.18, release=0.05)


def pluck(note, seconds):
    return lowpass(envelope(tone(midi(note), seconds + 0.3, wave="triangle"), attack=0.003, decay=0.22), 2600)


def whistle(note, seconds):
    f = midi(note)
    sig = tone(lambda t: f * (1 + 0.006 * math.sin(t * 33) * min(1, t * 4)), seconds + 0.1,
               harmonics=[(1, 1), (2, 0.08)])
    return envelope(sig, attack=0.04, release=0.09, sustain=0.8)


def bass(note, seconds):
    return lowpass(envelope(tone(midi(note), seconds, harmonics=[(1, 1), (2, 0.35), (3, 0.1)]),
                            attack=0.008, decay=0.45, release=0.06), 900)


def pad(note, seconds):
    f = midi(note)
    sig = tone(f, seconds + 0.4, harmonics=[(1, 0.5), (1.004, 0.5), (2, 0.12)])
    return envelope(sig, attack=0.25, release=0.4, sustain=1.0)


def kick(note, seconds):
    return envelope(tone(lambda t: 45 + 90 * math.exp(-t * 35), 0.3), attack=0.001, decay=0.08)


def snare(note, seconds):
    body = envelope(tone(190, 0.2), attack=0.001, decay=0.04)
    rattle = envelope(bandpass(noise(0.2, 7), 3000, 0.8), attack=0.001, decay=0.06)
    out = silence(0.2)
    mix_into(out, body, 0, 0.5)
    mix_into(out, rattle, 0, 0.8)
    return out


def hat(note, seconds):
    return envelope(highpass(noise(0.06, 9), 7000), attack=0.001, decay=0.015)


def block(note, seconds):
    return envelope(tone(midi(note), 0.12, harmonics=[(1, 1), (2.7, 0.4)]), attack=0.001, decay=0.025)


INSTRUMENTS = {"bell": bell, "marimba": marimba, "pluck": pluck, "whistle": whistle, "bass": bass,
               "pad": pad, "kick": kick, "snare": snare, "hat": hat, "block": block}


class Track:
    def __init__(self, bpm, beats, root, chords, lead, rhythms, drums, seed, bars_per_chord=1,
                 comp="pad", lead_gain=0.5, swing=0.0):
        self.bpm = bpm
        self.beats = beats          # beats per bar
        self.root = root            # midi note of the key's tonic (around middle C)
        self.chords = chords        # scale degree (0..6) of each bar of one phrase pair
        self.lead = lead
        self.rhythms = rhythms      # bar rhythms of the lead, in beats
        self.drums = drums          # {instrument: [beat positions in a bar]}
        self.seed = seed
        self.comp = comp            # accompaniment: "pad" (held chords) or "arp" (broken chords)
        self.lead_gain = lead_gain
        self.swing = swing


def _triad(root, degree):
    return [root + MAJOR[(degree + k) % 7] + 12 * ((degree + k) // 7) for k in (0, 2, 4)]


def _pentatonic_near(root, low, high):
    return [root + o + p for o in range(-24, 36, 12) for p in PENTATONIC if low <= root + o + p <= high]


def _phrase(track, rng, chords, resolve=False):
    """Bars of (beat, length, note) over the given chords.

    Each bar starts on the chord tone nearest a gentle arch across the
    phrase, then walks the pentatonic scale by steps, turning now and then;
    with `resolve` the phrase comes to rest on the chord's root.
    """
    scale = _pentatonic_near(track.root, track.root + 2, track.root + 19)
    bars = []
    pos = len(scale) // 2
    for b, degree in enumerate(chords):
        chord = [n % 12 for n in _triad(track.root, degree)]
        target = round(len(scale) * (0.3 + 0.35 * math.sin(math.pi * (b + 0.5) / len(chords))))
        tones = [i for i, n in enumerate(scale) if n % 12 in chord]
        pos = min(tones, key=lambda i: (abs(i - target) + abs(i - pos) * 0.5, rng.random()))
        rhythm = rng.choice(track.rhythms)
        bar, beat = [(0.0, rhythm[0], scale[pos])], rhythm[0]
        direction = rng.choice((-1, 1))
        for length in rhythm[1:]:
            step = rng.choice((1, 1, 1, 2)) * direction
            if not 0 <= pos + step < len(scale):
                direction, step = -direction, -step
            pos += step
            if rng.random() < 0.3:
                direction = -direction
            bar.append((beat, length, scale[pos]))
            beat += length
        bars.append(bar)
    if resolve:
        beat, length, _ = bars[-1][-1]
        # The root where the scale has it (IV's root is not pentatonic), else a chord tone.
        ends = [i for i, n in enumerate(scale) if n % 12 == chord[0]] or tones
        bars[-1][-1] = (beat, length, scale[min(ends, key=lambda i: abs(i - pos))])
    return bars


def render(track):
    rng = random.Random(track.seed)
    half = len(track.chords) // 2
    a = _phrase(track, rng, track.chords[:half])
    a2 = a[:-1] + _phrase(track, rng, track.chords[half - 1:half], resolve=True)
    b = _phrase(track, rng, track.chords[half:])
    # A A' B A': the tune comes back before the loop starts again.
    melody = a + a2 + b + a2
    chords = track.chords[:half] * 2 + track.chords[half:] + track.chords[:half]
    beat_s = 60.0 / track.bpm
    bar_s = beat_s * track.beats
    total = bar_s * len(melody)
    buf = silence(total)

    def at(bar, beat):
        swung = beat + (track.swing if beat % 1 == 0.5 else 0.0)
        return bar * bar_s + swung * beat_s

    for i, bar in enumerate(melody):
        for beat, length, note in bar:
            mix_into(buf, _note(track.lead, note, length * beat_s), at(i, beat), track.lead_gain, wrap=True)
    for i, degree in enumerate(chords):
        triad = _triad(track.root - 12, degree)
        mix_into(buf, _note("bass", triad[0] - 12, beat_s * 1.5), at(i, 0), 0.55, wrap=True)
        mix_into(buf, _note("bass", triad[0] - 12 + (7 if track.beats == 4 else 0), beat_s * 1.2),
                 at(i, track.beats / 2 if track.beats == 4 else 1), 0.4, wrap=True)
        if track.comp == "pad":
            for n in triad:
                mix_into(buf, _note("pad", n, bar_s), at(i, 0), 0.09, wrap=True)
        else:
            for k in range(track.beats * 2):
                n = triad[[0, 1, 2, 1][k % 4]] + 12
                mix_into(buf, _note("pluck", n, beat_s * 0.5), at(i, k * 0.5), 0.16, wrap=True)
        for inst, beats in track.drums.items():
            for beat in beats:
                g = {"kick": 0.5, "snare": 0.3, "hat": 0.12, "block": 0.2}[inst]
                mix_into(buf, _note(inst, 84, 0.1), at(i, beat), g, wrap=True)
    return normalise(soft_clip(gain(normalise(buf, 1.0), 1.2)), 0.85)


I, II, IV, V, VI = 0, 1, 3, 4, 5

TRACKS = {
    # Title: a slow magical waltz of bells over soft pads.
    N.kTitleMusic: Track(92, 3, 60, [I, VI, IV, V, I, IV, II, V], "bell",
                         [[1, 1, 1], [2, 1], [1.5, 0.5, 1], [3]], {"hat": [1, 2]}, seed=11),
    # House selection: a bouncy street tune on the marimba.
    N.kSelectionMusic: Track(116, 4, 67, [I, IV, V, I, VI, IV, II, V], "marimba",
                             [[1, 1, 0.5, 0.5, 1], [0.5, 0.5, 1, 1, 1], [1, 0.5, 0.5, 2], [1, 1, 1, 1]],
                             {"kick": [0, 2], "hat": [1, 3], "block": [2.5]}, seed=23, comp="arp"),
    # Yard: a whistled working song, bright and steady.
    N.kYardMusic: Track(124, 4, 65, [I, V, VI, IV, I, IV, V, I], "whistle",
                        [[2, 1, 1], [1, 1, 2], [1.5, 0.5, 2], [1, 0.5, 0.5, 1, 1]],
                        {"kick": [0, 2], "snare": [1, 3], "hat": [0.5, 1.5, 2.5, 3.5]}, seed=37,
                        lead_gain=0.4),
    # Kitchen: a jaunty swung tune with wood blocks, like pots and spoons.
    N.kKitchenMusic: Track(108, 4, 62, [I, IV, I, V, IV, I, II, V], "pluck",
                           [[0.5, 0.5, 0.5, 0.5, 1, 1], [1, 0.5, 0.5, 1, 1], [1, 1, 2], [0.5, 0.5, 1, 2]],
                           {"kick": [0, 2], "block": [1, 1.5, 3, 3.5], "hat": [0.5, 2.5]}, seed=41,
                           comp="arp", swing=0.16, lead_gain=0.6),
    # Shop and party room: a festive dance with bells and a full beat.
    N.kPartyMusic: Track(126, 4, 70 - 12, [I, V, VI, IV, I, V, IV, V], "bell",
                         [[1, 0.5, 0.5, 1, 1], [0.5, 0.5, 0.5, 0.5, 2], [1.5, 0.5, 1, 1], [1, 1, 1, 1]],
                         {"kick": [0, 1, 2, 3], "snare": [1, 3], "hat": [0.5, 1.5, 2.5, 3.5]},
                         seed=53, comp="arp"),
}


def track(name):
    return render(TRACKS[name])


def jobs(ctx):
    return [wpjobs.sound(name, track, name, cost=10) for name in TRACKS]
