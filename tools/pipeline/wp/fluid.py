"""Playing scores on the General MIDI soundfont with FluidSynth.

Rendering is deterministic: the same score gives the same samples. Chorus
is off (its modulation is the one part of the synthesiser that would not
add anything to the instruments here), reverb is on, and the output is
32-bit float, so no dither noise is added.
"""

import os
import subprocess
import tempfile
from array import array

from wp import midi, score as wpscore
from wp.synth import RATE

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TAIL = 3.0  # seconds rendered after the last bar for notes and reverb to ring out


def soundfont_identity():
    """What a sound's key records of the soundfont: its name and size."""
    try:
        return f"{SOUNDFONT} {os.path.getsize(SOUNDFONT)}"
    except OSError:
        return f"{SOUNDFONT} missing"


def render(score, where="score"):
    """The score played to its end and its tail, as mono samples at RATE."""
    if not os.path.exists(SOUNDFONT):
        raise RuntimeError(f"{where}: the soundfont {SOUNDFONT} is missing (tools/setup installs fluid-soundfont-gm)")
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, "score.mid")
        raw = os.path.join(tmp, "score.raw")
        with open(mid, "wb") as f:
            f.write(midi.encode(score, TAIL))
        argv = ["fluidsynth", "-n", "-i", "-q", "-r", str(RATE), "-g", "0.5", "-C", "0", "-R", "1",
                "-o", "synth.polyphony=256", "-o", "audio.file.type=raw", "-o", "audio.file.format=float",
                "-o", "audio.file.endian=little", "-F", raw, SOUNDFONT, mid]
        try:
            done = subprocess.run(argv, capture_output=True, text=True)
        except FileNotFoundError:
            raise RuntimeError(f"{where}: fluidsynth is not installed (tools/setup installs it)") from None
        if done.returncode != 0 or not os.path.exists(raw):
            raise RuntimeError(f"{where}: fluidsynth failed: {done.stderr.strip()}")
        stereo = array("f")
        with open(raw, "rb") as f:
            stereo.frombytes(f.read())
    left, right = stereo[0::2], stereo[1::2]
    return array("d", ((a + b) * 0.5 for a, b in zip(left, right)))


def loop(sound, seconds):
    """Folds everything past `seconds` back onto the start: the tail of the
    last bar rings on into the first when the track plays again."""
    n = int(round(seconds * RATE))
    out = array("d", sound[:n])
    out.extend(array("d", bytes(8 * max(0, n - len(out)))))
    for i in range(n, len(sound)):
        out[(i - n) % n] += sound[i]
    return out


def play(path, looped=False):
    """The score in the file `path`, rendered; with `looped` its tail is folded onto its start."""
    with open(path, encoding="utf-8") as f:
        score = wpscore.parse(f.read(), path)
    sound = render(score, path)
    return loop(sound, score.seconds) if looped else sound
