"""The built sounds' levels, measured on the files in the asset root as
EBU R128 (ITU-R BS.1770) by ffmpeg: music at -20 LUFS (±1), effects at
-16 LUFS (±2, a short one padded with silence to 0.5 s), no true peak above
-1 dBTP, no effect starting after more than 10 ms of silence, and every
music track (and each effect held while a tool works) a loop: no click
where its end joins its start (no step larger than its usual steps) and no
dip in level there.

usage: sound_levels.py ASSET_ROOT   (ctest AssetSoundLevels)
"""

import math
import os
import subprocess
import sys
import unittest
from array import array

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "pipeline"))

from wp import mastering  # noqa: E402
from wp import names as wpnames  # noqa: E402
from wp.synth import RATE  # noqa: E402

ASSETS = os.environ.get("WP_BUILT_ASSETS", "")
CATALOG = wpnames.load(os.path.join(ROOT, "assets"))
DECLARED = [d for d in CATALOG.declared if d.kind in ("Sound", "Music")]
_SOUNDS = next(f.module for f in CATALOG.folders if f.rel == "sounds")
# What plays as a loop: the music, and the effects held while a tool works.
LOOPS = [d for d in DECLARED if d.kind == "Music"] + [_SOUNDS.kWaterSprayEffect, _SOUNDS.kKettleBoilEffect]


def decode(path):
    """The file's samples, mono at RATE, as ffmpeg decodes it (encoder delay and padding removed)."""
    done = subprocess.run(["ffmpeg", "-v", "error", "-nostdin", "-i", path, "-f", "f32le", "-ac", "1", "-ar", str(RATE), "-"],
                          capture_output=True)
    if done.returncode != 0:
        raise AssertionError(f"{path} does not decode: {done.stderr.decode(errors='replace')}")
    out = array("f")
    out.frombytes(done.stdout)
    return out


def rms_db(samples):
    return 10 * math.log10(max(1e-12, sum(v * v for v in samples) / max(1, len(samples))))


class Levels(unittest.TestCase):
    def test_every_sound_sits_at_its_loudness_under_the_peak_ceiling(self):
        for name in DECLARED:
            with self.subTest(name.file):
                level = mastering.measure_file(os.path.join(ASSETS, name.file))
                music = name.kind == "Music"
                self.assertTrue(mastering.within(level, music),
                                f"{name.file}: {level.integrated} LUFS, {level.true_peak} dBTP")

    def test_every_effect_starts_within_10_ms(self):
        for name in DECLARED:
            if name.kind != "Sound":
                continue
            with self.subTest(name.file):
                samples = decode(os.path.join(ASSETS, name.file))
                first = next((i for i, v in enumerate(samples) if abs(v) >= mastering.ONSET_LEVEL), len(samples))
                self.assertLessEqual(first / RATE, 0.010, f"{name.file} starts after {1000 * first / RATE:.1f} ms")


class Loops(unittest.TestCase):
    def test_each_loop_joins_its_start_without_a_click_or_a_dip(self):
        for name in LOOPS:
            with self.subTest(name.file):
                samples = decode(os.path.join(ASSETS, name.file))
                steps = sorted(abs(samples[i] - samples[i - 1]) for i in range(1, len(samples), 7))
                usual = steps[len(steps) * 99 // 100]
                self.assertLessEqual(abs(samples[0] - samples[-1]), usual, f"{name.file}: a click at the seam")
                # The second around the seam is as loud as the track's quieter seconds.
                window = RATE // 2
                seam = rms_db(samples[-window:] + samples[:window])
                seconds = sorted(rms_db(samples[i:i + 2 * window]) for i in range(0, len(samples) - 2 * window, 2 * window))
                self.assertGreaterEqual(seam, seconds[len(seconds) // 10] - 1.0,
                                        f"{name.file}: the seam is at {seam:.1f} dB, the track's quiet seconds at "
                                        f"{seconds[len(seconds) // 10]:.1f} dB")


if __name__ == "__main__":
    if len(sys.argv) > 1:
        ASSETS = sys.argv.pop(1)
    unittest.main()
