"""Mastering: every sound leaves the pipeline at its loudness target.

Loudness is measured as EBU R128 / ITU-R BS.1770 (integrated loudness in
LUFS and true peak in dBTP) by ffmpeg's ebur128 filter. Music sits at
-20 LUFS, effects at -16 LUFS (an effect shorter than half a second is
measured padded with silence to half a second, as the mastering test does),
and no true peak passes -1 dBTP: a sound whose gain would take it higher is
held down by a look-ahead peak limiter. Effects start at once: silence
before their first sound is cut.
"""

import math
import re
import subprocess
from array import array

from wp.synth import RATE

MUSIC_LUFS = -20.0
EFFECT_LUFS = -16.0
PEAK_CEILING = -1.0   # dBTP, the most any sound may reach
PEAK_AIM = -1.6       # dBTP the limiter aims for, leaving room for the MP3 encoder
MEASURED_SECONDS = 0.5
ONSET_LEVEL = 10 ** (-50 / 20)  # a sample above -50 dBFS is sound, not silence


class Loudness:
    def __init__(self, integrated, true_peak):
        self.integrated = integrated
        self.true_peak = true_peak


def _summary_value(text, label):
    found = re.findall(rf"^\s*{label}:\s+(-?[\d.]+|-inf)", text, re.M)
    if not found:
        raise RuntimeError(f"ffmpeg's ebur128 gave no {label} figure")
    return -math.inf if found[-1] == "-inf" else float(found[-1])


def measure_args(inputs):
    """ffmpeg's arguments measuring `inputs` (arguments naming one input),
    padded to MEASURED_SECONDS."""
    pad = int(MEASURED_SECONDS * RATE)
    return (["ffmpeg", "-nostats", "-hide_banner", "-nostdin"] + inputs +
            ["-af", f"apad=whole_len={pad},ebur128=peak=true:framelog=verbose", "-f", "null", "-"])


def parse_measure(stderr):
    summary = stderr[stderr.rfind("Summary:"):]
    return Loudness(_summary_value(summary, "I"), _summary_value(summary, "Peak"))


def _ffmpeg(argv, what, data=None):
    """ffmpeg's report on stderr; a failure says what it was measuring."""
    try:
        done = subprocess.run(argv, input=data, capture_output=True)
    except FileNotFoundError:
        raise RuntimeError("ffmpeg is not installed (tools/setup installs it)") from None
    report = done.stderr.decode(errors="replace")
    if done.returncode != 0:
        raise RuntimeError(f"{what}: ffmpeg could not measure it: {report[-400:]}")
    return report


def measure(sound):
    """The loudness of mono samples at RATE."""
    argv = measure_args(["-f", "f64le", "-ar", str(RATE), "-ac", "1", "-i", "pipe:0"])
    return parse_measure(_ffmpeg(argv, "a sound", array("d", sound).tobytes()))


def measure_file(path):
    return parse_measure(_ffmpeg(measure_args(["-i", path]), path))


def gain_db(sound, db):
    g = 10 ** (db / 20)
    return array("d", (v * g for v in sound))


def limit(sound, ceiling_db, lookahead=0.002, release=0.08, loop=False):
    """A look-ahead peak limiter: the gain falls ahead of a peak over
    `lookahead` seconds and recovers over `release`, so no sample passes the
    ceiling and nothing clicks. With `loop` it runs round the end onto the
    start, so a loop stays seamless."""
    ceiling = 10 ** (ceiling_db / 20)
    n = len(sound)
    need = [ceiling / abs(v) if abs(v) > ceiling else 1.0 for v in sound]
    if n == 0 or min(need) == 1.0:
        return array("d", sound)
    fall = 1.0 / max(1, int(lookahead * RATE))
    rec = 1.0 - math.exp(-1.0 / (release * RATE))
    laps = 2 if loop else 1
    # Backwards: the gain reaches each peak's need by the peak, falling
    # linearly over the look-ahead before it.
    g = 1.0
    for i in range(laps * n - 1, -1, -1):
        k = i % n
        g = min(need[k], g + fall, 1.0)
        need[k] = g
    # Forwards: after each peak the gain recovers smoothly.
    out = array("d", sound)
    g = 1.0
    for i in range(laps * n):
        k = i % n
        g = min(need[k], g + rec * (1.0 - g))
        out[k] = sound[k] * g
    return out


def trim_onset(sound, fade=0.001):
    """Drops the silence before an effect's first sound, with a fade in of
    `fade` seconds so the new start does not click."""
    first = next((i for i, v in enumerate(sound) if abs(v) >= ONSET_LEVEL), 0)
    start = max(0, first - int(fade * RATE))
    out = array("d", sound[start:])
    ramp = min(len(out), int(fade * RATE)) if start else 0  # a sound that starts at once is left whole
    for i in range(ramp):
        out[i] *= i / ramp
    return out


def master(sound, music=False, aim=PEAK_AIM):
    """`sound` at its target loudness with its true peak under `aim` dBTP."""
    target = MUSIC_LUFS if music else EFFECT_LUFS
    if not music:
        sound = trim_onset(sound)
    out = sound
    for _ in range(8):
        level = measure(out)
        if level.integrated == -math.inf:
            raise RuntimeError("a sound is silent; there is nothing to master")
        off = target - level.integrated
        if abs(off) < 0.2 and level.true_peak <= aim:
            break
        out = gain_db(out, off)
        if level.true_peak + off > aim:
            # Sample peaks a little under the true-peak aim keep the peaks
            # between the samples under it too.
            out = limit(out, aim - 0.6, loop=music)
    return out


def master_to(path, sound, music, save):
    """Masters `sound` and writes it with `save(path, samples)`. An encoder
    may raise the peaks a little (an MP3's especially), so the written file
    is measured, and mastered again with a lower aim while it passes the
    ceiling."""
    aim = PEAK_AIM
    for _ in range(4):
        save(path, master(sound, music, aim))
        level = measure_file(path)
        if level.true_peak <= PEAK_CEILING - 0.2:
            return level
        aim -= level.true_peak - (PEAK_CEILING - 0.2) + 0.2
    raise RuntimeError(f"{path}: its true peak stays at {level.true_peak:.1f} dBTP, above {PEAK_CEILING:.0f} dBTP")


def within(level, music):
    """Whether a measured file meets its targets (the effects' loudness has ±2 LU, music's ±1 LU)."""
    target, spread = (MUSIC_LUFS, 1.0) if music else (EFFECT_LUFS, 2.0)
    return abs(level.integrated - target) <= spread and level.true_peak <= PEAK_CEILING
