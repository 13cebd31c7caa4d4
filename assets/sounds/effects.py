"""The game's sound effects, each a recipe of what it accompanies.

Every effect has a short score (scores/effects/*.score) played on the
General MIDI soundfont: the tonal ones are mostly that score, the noisy
ones layer it (percussion, breath and sea noise, a rotor) with their
synthesis. wp/mastering.py sets every level.
"""

import math
import os
import random

from sounds import names as N
from wp import fluid
from wp import jobs as wpjobs
from wp.synth import (RATE, bandpass, crossfade_loop, edges, envelope, gain, highpass, lowpass, midi, mix,
                      mix_into, noise, normalise, samples, shape, silence, tone)


SCORES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scores", "effects")


def _score_file(name):
    return os.path.join(SCORES, name + ".score")


def _scored(name, seconds):
    """The effect score `name` played, cut to `seconds` with a short fade out."""
    sig = fluid.play(_score_file(name))[:samples(seconds)]
    return shape(sig, [(0, 1), (seconds * 0.8, 1), (seconds, 0)])


def _finish(sig, peak=0.85):
    return edges(normalise(sig, peak))


def _layered(name, synthesised):
    """A synthesised effect over the soundfont percussion of the score `name`, as long as the synthesis."""
    seconds = len(synthesised) / RATE
    buf = normalise(_scored(name, seconds), 0.6)
    mix_into(buf, _finish(synthesised, 0.6), 0.0)
    return edges(buf)


def _layered_loop(name, synthesised):
    """A looping synthesised effect over the score `name`: a stretch of it
    from its second second on, past the attacks, made to loop."""
    buf = normalise(crossfade_loop(fluid.play(_score_file(name)), 1.0, len(synthesised) / RATE), 0.6)
    mix_into(buf, normalise(synthesised, 0.6), 0.0, wrap=True)
    return buf


def _thud(freq_from, freq_to, seconds, decay):
    return envelope(tone(lambda t: freq_to + (freq_from - freq_to) * math.exp(-t * 30), seconds),
                    attack=0.002, decay=decay)


def _click(seconds=0.012, seed=1, centre=3000):
    """A short sharp click at full level (filtered noise alone would be faint)."""
    return normalise(envelope(bandpass(noise(seconds, seed), centre, 1.2), attack=0.0005, decay=seconds / 3), 1.0)


def _chime(note, seconds=0.8, decay=0.25):
    f = midi(note)
    return envelope(tone(f, seconds, harmonics=[(1, 1.0), (2.76, 0.35), (5.4, 0.12)]),
                    attack=0.002, decay=decay)


def _clink(seed, note=96):
    return envelope(tone(midi(note), 0.35, harmonics=[(1, 1.0), (2.3, 0.6), (3.9, 0.3)]),
                    attack=0.001, decay=0.05 + seed * 0.01)


def _blip(f_from, f_to, seconds, decay=None):
    return envelope(tone(lambda t: f_from + (f_to - f_from) * min(1.0, t / seconds), seconds),
                    attack=0.003, decay=decay, release=0.02)


def fridge_close():
    thump = _thud(120, 48, 0.6, 0.09)
    seal = envelope(lowpass(noise(0.25, 3), 500), attack=0.002, decay=0.05)
    rattle = [(_clink(i, 93 + i * 2), 0.09 + i * 0.045, 0.25) for i in range(3)]
    return _layered("fridge-close", mix(0.8, (thump, 0.0, 1.0), (seal, 0.0, 0.6), *rattle))


def fridge_open():
    # The seal lets go with a soft suck, then the cold hum and a bottle clinks.
    suck = envelope(bandpass(noise(0.3, 5), lambda t: 300 + 2500 * t, 1.5), attack=0.03, decay=0.08)
    hum = shape(tone(100, 1.0, harmonics=[(1, 0.6), (2, 0.3), (3, 0.15)]),
                [(0, 0), (0.2, 0.25), (0.8, 0.25), (1.0, 0)])
    return _layered("fridge-open", mix(1.0, (suck, 0.0, 1.0), (hum, 0.1, 1.0), (_clink(1, 91), 0.35, 0.3)))


def shovel():
    parts = []
    for k, at in enumerate((0.0, 0.32)):
        grit = bandpass(noise(0.25, 10 + k), lambda t: 1200 + 1600 * t, 0.9)
        grit = shape(grit, [(0, 0), (0.03, 1), (0.2, 0.6), (0.25, 0)])
        parts.append((grit, at, 0.8))
    parts.append((_thud(140, 70, 0.3, 0.06), 0.62, 0.9))
    return _layered("shovel", mix(0.95, *parts))


def egg_crack():
    cracks = [(_click(0.02, 21, 4200), 0.0, 1.0), (_click(0.015, 22, 2800), 0.07, 0.7),
              (_click(0.02, 23, 3500), 0.12, 0.8)]
    plop = _blip(500, 160, 0.18, 0.08)
    return _layered("egg", mix(0.6, *cracks, (plop, 0.3, 0.45)))


def _pour(seconds, seed, low, high, bubbles):
    rng = random.Random(seed)
    stream = shape(bandpass(noise(seconds, seed), lambda t: low + (high - low) * t / seconds, 1.2),
                   [(0, 0), (0.15, 1), (seconds - 0.3, 1), (seconds, 0)])
    layers = [(stream, 0.0, 0.7)]
    for i in range(bubbles):
        at = rng.uniform(0.1, seconds - 0.2)
        f = 500 + 900 * at / seconds + rng.uniform(-80, 80)
        layers.append((_blip(f, f * 1.6, 0.05, 0.02), at, 0.35))
    return mix(seconds, *layers)


def pour_tea():
    return _layered("pour", _pour(1.6, 31, 700, 1600, 18))


def pour_liquid():
    # Glugs: low pitched blobs over a thicker stream.
    glugs = [(_blip(180 + 30 * i, 320 + 30 * i, 0.09, 0.04), 0.12 + i * 0.22, 0.7) for i in range(6)]
    return _layered("glug", mix(1.5, (_pour(1.5, 32, 400, 900, 6), 0.0, 0.8), *glugs))


def eat():
    layers = []
    for i in range(3):
        crunch = envelope(highpass(noise(0.09, 40 + i), 1500), attack=0.002, decay=0.03)
        layers.append((crunch, i * 0.22, 1.0))
    hum = envelope(tone(200, 0.35, harmonics=[(1, 1), (2, 0.4), (3, 0.2)]), attack=0.05, release=0.15)
    return _layered("eat", mix(1.1, *layers, (hum, 0.7, 0.4)))


def piano_tune():
    # The party's piano tune; it has ended by 4.6 s, before the music resumes.
    return _scored("piano", 4.6)


def drink_juice():
    slurp = shape(bandpass(noise(0.7, 51), lambda t: 900 + 1200 * math.sin(t * 9) ** 2, 3.0),
                  [(0, 0), (0.1, 1), (0.6, 1), (0.7, 0)])
    gulps = [(_blip(260, 150, 0.12, 0.05), 0.8 + 0.3 * i, 0.9) for i in range(2)]
    return _layered("drink", mix(1.5, (slurp, 0.0, 0.8), *gulps))


def _motor(seconds, base, wobble, cutoff, seed):
    def f(t):
        ramp = min(1.0, t / 0.3) * min(1.0, (seconds - t) / 0.3)
        return base * (0.4 + 0.6 * ramp) + wobble * math.sin(t * 40)
    whir = lowpass(tone(f, seconds, wave="saw"), cutoff)
    grind = lowpass(noise(seconds, seed), cutoff * 0.6)
    sig = mix(seconds, (whir, 0.0, 0.7), (grind, 0.0, 0.25))
    return shape(sig, [(0, 0), (0.25, 1), (seconds - 0.3, 1), (seconds, 0)])


def mixer():
    return _layered("motor", _motor(2.0, 190, 6, 1400, 61))


def juicer():
    squelch = [(envelope(bandpass(noise(0.12, 70 + i), 600, 2.5), attack=0.01, decay=0.04), 0.4 + i * 0.45, 0.8)
               for i in range(3)]
    return _layered("juicer", mix(2.0, (_motor(2.0, 260, 15, 2200, 71), 0.0, 1.0), *squelch))


def stove_on():
    knob = _click(0.015, 81, 2500)
    tick = [(_click(0.01, 82 + i, 3800), 0.12 + i * 0.08, 0.7) for i in range(3)]
    whoosh = shape(lowpass(noise(0.9, 85), lambda t: 400 + 1200 * min(1, t * 3)),
                   [(0, 0), (0.1, 1), (0.6, 0.5), (0.9, 0)])
    return _layered("stove", mix(1.4, (knob, 0.0, 1.0), *tick, (whoosh, 0.4, 0.9)))


def oven_bake():
    hum = shape(lowpass(tone(60, 2.4, wave="saw"), 300), [(0, 0), (0.2, 0.5), (2.2, 0.5), (2.4, 0)])
    ticks = [(_click(0.01, 90 + i, 2200), 0.2 + i * 0.4, 0.5) for i in range(4)]
    ding = _chime(88, 1.2, 0.4)
    return _layered("oven", mix(2.6, (hum, 0.0, 0.6), *ticks, (ding, 1.8, 1.0)))


def wipe_cloth():
    strokes = []
    for i in range(3):
        up = i % 2 == 0
        sw = bandpass(noise(0.3, 100 + i), (lambda t: 900 + 2500 * t) if up else (lambda t: 1700 - 2500 * t), 0.8)
        strokes.append((shape(sw, [(0, 0), (0.08, 1), (0.22, 1), (0.3, 0)]), i * 0.3, 0.9))
    return _layered("wipe", mix(0.95, *strokes))


def pick_up():
    return _layered("pickup", mix(0.3, (_blip(400, 900, 0.14, 0.08), 0.0, 1.0), (_blip(800, 1500, 0.1, 0.05), 0.05, 0.4)))


def _loop_noise(seconds, seed, centre, q):
    """Filtered noise that loops without a seam."""
    return crossfade_loop(bandpass(noise(seconds + 0.31, seed), centre, q), 0.0, seconds)


def water_spray():
    # Looped while the watering can is held: spray hiss with droplet pings.
    seconds = 2.0
    hiss = _loop_noise(seconds, 111, 5000, 0.7)
    rng = random.Random(112)
    buf = gain(hiss, 0.5)
    for _ in range(22):
        f = rng.uniform(1400, 2800)
        mix_into(buf, _blip(f, f * 1.4, 0.04, 0.012), rng.uniform(0, seconds), 0.3, wrap=True)
    return _layered_loop("spray", buf)


def puzzle_place():
    return _scored("snap", 0.9)


def cleaner():
    whine = tone(lambda t: 300 + 500 * min(1, t / 0.5), 1.8, harmonics=[(1, 1), (2, 0.5), (3, 0.3)])
    air = lowpass(noise(1.8, 121), 2500)
    sig = mix(1.8, (lowpass(whine, 2000), 0.0, 0.5), (air, 0.0, 0.5))
    return _layered("sprayer", shape(sig, [(0, 0), (0.3, 1), (1.5, 1), (1.8, 0)]))


def cast_magic():
    # The bells of the spell with a sparkle of high noise around them.
    buf = _scored("spell", 1.9)
    sparkle = shape(highpass(noise(1.4, 131), 5000), [(0, 0), (0.3, 0.3), (1.4, 0)])
    mix_into(buf, sparkle, 0.05, 0.15)
    return buf


def leaves():
    rng = random.Random(141)
    bed = shape(bandpass(noise(1.2, 142), 3000, 0.7), [(0, 0), (0.2, 1), (0.8, 0.8), (1.2, 0)])
    buf = gain(bed, 0.25)
    for _ in range(90):
        at = rng.uniform(0, 1.0)
        crackle = envelope(highpass(noise(0.04, rng.randint(0, 999)), 2500), attack=0.002, decay=0.01)
        mix_into(buf, crackle, at, rng.uniform(0.3, 1.0) * (1 - at * 0.6))
    return _layered("rake", buf)


def kettle_boil():
    # Looped while the tea boils: rolling bubbles under a soft steam hiss.
    seconds = 2.0
    buf = gain(_loop_noise(seconds, 151, 2500, 0.8), 0.25)
    rng = random.Random(152)
    for _ in range(45):
        f = rng.uniform(200, 600)
        mix_into(buf, _blip(f, f * 2.2, 0.05, 0.02), rng.uniform(0, seconds), 0.5, wrap=True)
    return _layered_loop("kettle", buf)


def star_burst():
    buf = silence(1.4)
    for i, note in enumerate((84, 88, 91, 96, 91, 96, 100)):
        mix_into(buf, _chime(note, 0.7, 0.15), i * 0.05 + (0.25 if i > 3 else 0), 0.5)
    pop = envelope(lowpass(noise(0.1, 161), 2000), attack=0.001, decay=0.02)
    mix_into(buf, pop, 0.0, 0.8)
    return _layered("stars", buf)


def button():
    return _scored("button", 0.35)


def shutter():
    # The shutter's click-clack and a bright ting, then the little motor winding on.
    buf = _scored("photo", 0.9)
    clack = [(_click(0.02, 181, 2500), 0.0, 0.5), (_click(0.025, 182, 1800), 0.07, 0.4)]
    motor = lowpass(tone(lambda t: 520 + 180 * t, 0.3, wave="saw"), 2400)
    motor = shape(motor, [(0, 0), (0.04, 1), (0.24, 1), (0.3, 0)])
    for sig, at, g in clack + [(motor, 0.16, 0.12)]:
        mix_into(buf, sig, at, g)
    return buf


def play():
    # The harp and celesta of the play button with an airy whoosh up.
    buf = _scored("play", 1.4)
    whoosh = shape(bandpass(noise(0.4, 191), lambda t: 600 + 4000 * t, 1.0), [(0, 0), (0.3, 0.6), (0.4, 0)])
    mix_into(buf, whoosh, 0.0, 0.15)
    return buf


def ball_catch():
    # The thump and slap of the catch with a rubbery boing of the ball.
    buf = _scored("catch", 0.7)
    boing = envelope(tone(lambda t: 180 + 120 * math.sin(t * 60) * math.exp(-t * 6) + 60 * t, 0.6),
                     attack=0.002, decay=0.2)
    mix_into(buf, boing, 0.02, 0.2)
    return buf


# Each effect -> its recipe.
EFFECTS = {
    N.kFridgeCloseEffect: fridge_close,
    N.kFridgeOpenEffect: fridge_open,
    N.kShovelEffect: shovel,
    N.kEggCrackEffect: egg_crack,
    N.kPourTeaEffect: pour_tea,
    N.kPourLiquidEffect: pour_liquid,
    N.kEatEffect: eat,
    N.kPianoEffect: piano_tune,
    N.kDrinkJuiceEffect: drink_juice,
    N.kMixerEffect: mixer,
    N.kStoveOnEffect: stove_on,
    N.kOvenBakeEffect: oven_bake,
    N.kWipeClothEffect: wipe_cloth,
    N.kPickUpEffect: pick_up,
    N.kWaterSprayEffect: water_spray,
    N.kPuzzlePlaceEffect: puzzle_place,
    N.kCleanerEffect: cleaner,
    N.kCastMagicEffect: cast_magic,
    N.kLeavesEffect: leaves,
    N.kJuicerEffect: juicer,
    N.kKettleBoilEffect: kettle_boil,
    N.kStarBurstEffect: star_burst,
    N.kButtonEffect: button,
    N.kPhotoEffect: shutter,
    N.kPlayEffect: play,
    N.kBallCatchEffect: ball_catch,
}


# The effects played from scores, with the score each reads.
SCORED = {piano_tune: "piano", puzzle_place: "snap", cast_magic: "spell", button: "button", shutter: "photo",
          play: "play", ball_catch: "catch", egg_crack: "egg", shovel: "shovel", leaves: "rake",
          fridge_close: "fridge-close", fridge_open: "fridge-open", pour_tea: "pour", pour_liquid: "glug", eat: "eat",
          drink_juice: "drink", mixer: "motor", juicer: "juicer", stove_on: "stove", oven_bake: "oven",
          wipe_cloth: "wipe", pick_up: "pickup", cleaner: "sprayer", star_burst: "stars", water_spray: "spray",
          kettle_boil: "kettle"}


def jobs(ctx):
    return [wpjobs.sound(name, fn, cost=2, inputs=[_score_file(SCORED[fn])]) for name, fn in EFFECTS.items()]
