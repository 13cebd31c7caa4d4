"""The scores the music and the tonal effects are written in: every score in
the repo parses and plays, the notation places notes where it says and
names the line of a fault, and mastering sets a sound's level.

Run with the pipeline's other rules (ctest AssetPipeline).
"""

import glob
import hashlib
import os
import sys
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCORES = os.path.join(ROOT, "assets", "sounds", "scores")
sys.path.insert(0, os.path.join(ROOT, "tools", "pipeline"))

from wp import fluid, mastering, midi, score, synth  # noqa: E402

TINY = textwrap.dedent("""
    tempo 120
    meter 4
    instrument lead program 8
    instrument harp program 46
    instrument drums drums
    pattern up octave 3: 0:1 1 2 3
    pattern beat octave 0: kick:2 snare!
    section A
    chords F | C G
    lead   c5:2 f5 | %
    harp   @up
    drums  @beat
    end
    form A A
""")


def keys(s, instrument):
    return [(n.start, n.key) for n in s.notes if n.instrument == instrument]


class Notation(unittest.TestCase):
    def test_notes_patterns_and_repeats_land_where_the_score_says(self):
        s = score.parse(TINY)
        self.assertEqual((s.bars, s.seconds), (4, 8.0))
        self.assertEqual(keys(s, "lead")[:4], [(0, 72), (2, 77), (4, 72), (6, 77)])
        # F in octave 3 is F3 A3 C4 F4; in the next bar the pattern starts on C and again on G at its middle.
        self.assertEqual(keys(s, "harp")[:8], [(0, 53), (1, 57), (2, 60), (3, 65), (4, 48), (5, 52), (6, 55), (7, 59)])
        # Drums keep to the bar whatever its chords, and "!" accents.
        self.assertEqual(keys(s, "drums")[:2], [(0, 36), (2, 38)])
        self.assertGreater([n.velocity for n in s.notes if n.instrument == "drums"][1], score.DEFAULT_VELOCITY)

    def test_faults_name_their_line(self):
        cases = [
            ("lead   c5:2 f5 | %", "lead   c5:2 f5:1 | %", 11, "lasts 3 beats, not 4"),
            ("lead   c5:2 f5 | %", "lead   h5:4 | %", 11, "unknown note 'h5'"),
            ("chords F | C G", "chords F | Cx G", 10, "unknown chord 'Cx'"),
            ("harp   @up", "harp   @down", 12, "unknown pattern 'down'"),
            ("lead   c5:2 f5 | %", "lead   c5:2 f5", 14, "its parts differ in bars"),
            ("form A A", "form A B", 15, "section 'B', which is not defined"),
            ("instrument lead program 8", "instrument lead program 300", 4, "program must be 0 to 127"),
            ("end\nform A A\n", "", 13, "has no end"),
        ]
        for old, new, line, message in cases:
            with self.subTest(new=new):
                text = TINY.replace(old, new)
                with self.assertRaises(score.ScoreError) as caught:
                    score.parse(text, "tiny.score")
                self.assertIn(f"tiny.score:{line}:", str(caught.exception))
                self.assertIn(message, str(caught.exception))

    def test_a_midi_file_holds_one_track_per_instrument_and_drums_on_their_channel(self):
        s = score.parse(TINY)
        data = midi.encode(s, tail_seconds=1.0)
        self.assertEqual(data[:4], b"MThd")
        self.assertEqual(data.count(b"MTrk"), 1 + len(s.instruments))
        self.assertEqual(midi.channels(s)["drums"], midi.DRUM_CHANNEL)


class RepoScores(unittest.TestCase):
    def test_every_music_score_is_a_tune_of_30_to_60_seconds_with_melody_harmony_bass_and_drums(self):
        files = sorted(glob.glob(os.path.join(SCORES, "*.score")))
        self.assertEqual(len(files), 5)
        for path in files:
            with self.subTest(os.path.basename(path)):
                s = score.parse(open(path, encoding="utf-8").read(), path)
                self.assertTrue(30 <= s.seconds <= 60, s.seconds)
                self.assertTrue(any(i.drums for i in s.instruments.values()))
                self.assertGreaterEqual(sum(not i.drums for i in s.instruments.values()), 3)
                played = {n.instrument for n in s.notes}
                self.assertEqual(played, set(s.instruments), "every instrument plays")

    def test_every_effect_score_parses(self):
        for path in sorted(glob.glob(os.path.join(SCORES, "effects", "*.score"))):
            with self.subTest(os.path.basename(path)):
                self.assertTrue(score.parse(open(path, encoding="utf-8").read(), path).notes)


class Playing(unittest.TestCase):
    def test_a_score_plays_the_same_samples_each_time_and_is_not_silent(self):
        s = score.parse(TINY)
        first, second = fluid.render(s), fluid.render(s)
        self.assertGreater(len(first), s.seconds * synth.RATE)
        self.assertEqual(hashlib.sha256(first.tobytes()).digest(), hashlib.sha256(second.tobytes()).digest())
        self.assertGreater(max(abs(v) for v in first), 0.01)

    def test_a_loop_carries_the_tail_onto_its_start(self):
        sound = synth.silence(1.5)
        sound[int(1.2 * synth.RATE)] = 0.5
        looped = fluid.loop(sound, 1.0)
        self.assertEqual(len(looped), synth.RATE)
        self.assertEqual(looped[int(0.2 * synth.RATE)], 0.5)


class Mastering(unittest.TestCase):
    def test_an_effect_reaches_its_loudness_with_its_peaks_held_and_its_silence_cut(self):
        quiet = synth.mix(0.6, (synth.envelope(synth.tone(440, 0.3), decay=0.1), 0.05, 0.05))
        loud_click = synth.mix(0.4, (synth.tone(3000, 0.01), 0.0, 1.0), (synth.tone(300, 0.3), 0.01, 0.25))
        for name, sound in (("quiet", quiet), ("a sharp click before a tone", loud_click)):
            with self.subTest(name):
                out = mastering.master(sound)
                level = mastering.measure(out)
                self.assertAlmostEqual(level.integrated, mastering.EFFECT_LUFS, delta=0.5)
                self.assertLessEqual(level.true_peak, mastering.PEAK_AIM + 0.1)
                first = next(i for i, v in enumerate(out) if abs(v) >= mastering.ONSET_LEVEL)
                self.assertLessEqual(first, 0.002 * synth.RATE)

    def test_the_limiter_holds_every_sample_under_its_ceiling_without_a_jump(self):
        sound = synth.tone(200, 0.5)
        sound[5000] = 3.0
        out = mastering.limit(sound, -6.0)
        ceiling = 10 ** (-6 / 20)
        self.assertLessEqual(max(abs(v) for v in out), ceiling + 1e-9)
        steps = max(abs(out[i] - out[i - 1]) for i in range(1, len(out)) if abs(i - 5000) > 1)
        self.assertLess(steps, 0.05, "the gain glides down ahead of the peak")


if __name__ == "__main__":
    unittest.main()
