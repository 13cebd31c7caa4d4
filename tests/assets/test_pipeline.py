"""The asset pipeline's build rules: what is remade, what is removed, what a
broken source does; and the sound rules every recipe relies on.

Run by ctest (see tests/CMakeLists.txt) as
    python3 -m unittest discover -s tests/assets -p 'test_*.py'
"""

import json
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "tools", "pipeline", "build.py")
sys.path.insert(0, os.path.join(ROOT, "tools", "pipeline"))

from wp import synth  # noqa: E402

SOURCE = textwrap.dedent("""
    from wp import jobs as wpjobs
    from wp.svg import Canvas, circle
    from wp import palette as P

    WORDS = {words!r}

    def dot(r):
        c = Canvas(40, 40)
        c.shape(circle(20, 20, r), P.RED)
        return c

    def jobs(ctx):
        out = [wpjobs.picture("dot.png", dot({radius})), wpjobs.text_file("words.txt", WORDS)]
        {extra}
        return out
""")


# A build tool that writes half its output and then fails.
BROKEN = """out.append(wpjobs.tool("bad.csb", "layout", ["sh", "-c", "echo half > \\"$0\\"; exit 1"], []))"""


class PipelineBuild(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "root")
        os.makedirs(self.src)
        self.write(words="hello", radius=10)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, words, radius, extra=""):
        with open(os.path.join(self.src, "things.py"), "w") as f:
            f.write(SOURCE.format(words=words, radius=radius, extra=extra))

    def build(self):
        run = subprocess.run([sys.executable, BUILD, "--src", self.src, "--out", self.out,
                              "--stamps", os.path.join(self.tmp.name, "stamps.json"), "-j", "2"],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def built(self, log):
        return sorted(line.split()[-1] for line in log.splitlines() if line.startswith("[") and "FAILED" not in line)

    def test_first_build_makes_every_file_and_a_second_makes_none(self):
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertEqual(self.built(log), ["dot.png", "words.txt"])
        with open(os.path.join(self.out, "dot.png"), "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
        code, log = self.build()
        self.assertEqual((code, self.built(log)), (0, []), log)
        self.assertIn("2 up to date", log)

    def test_only_what_changed_is_made_again(self):
        self.build()
        self.write(words="hello", radius=14)
        code, log = self.build()
        self.assertEqual((code, self.built(log)), (0, ["dot.png"]), log)

    def test_a_deleted_output_is_made_again(self):
        self.build()
        os.remove(os.path.join(self.out, "words.txt"))
        code, log = self.build()
        self.assertEqual(self.built(log), ["words.txt"], log)

    def test_files_no_source_declares_any_more_are_removed_and_others_left_alone(self):
        foreign = os.path.join(self.out, "made_by_someone_else.png")
        self.build()
        open(foreign, "w").close()
        self.write(words="hello", radius=10, extra="out.pop()")
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertFalse(os.path.exists(os.path.join(self.out, "words.txt")))
        self.assertTrue(os.path.exists(foreign), "files the pipeline did not make are not its to remove")

    def test_a_broken_job_fails_the_build_names_the_file_and_is_tried_again(self):
        self.write(words="hello", radius=10, extra=BROKEN)
        code, log = self.build()
        self.assertEqual(code, 1)
        self.assertIn("FAILED bad.csb", log)
        self.assertEqual(self.built(log), ["dot.png", "words.txt"], "the other files are still made")
        self.assertFalse(os.path.exists(os.path.join(self.out, "bad.csb")))
        self.assertEqual([n for n in os.listdir(self.out) if n.startswith(".")], [], "no half-written files")
        code, log = self.build()
        self.assertEqual((code, self.built(log)), (1, []), "a failed file is never recorded as done")
        with open(os.path.join(self.tmp.name, "stamps.json")) as f:
            self.assertNotIn("bad.csb", json.load(f))

    def test_a_name_declared_twice_stops_the_build(self):
        self.write(words="hello", radius=10, extra='out.append(wpjobs.text_file("words.txt", "again"))')
        code, log = self.build()
        self.assertNotEqual(code, 0)
        self.assertIn("words.txt is declared twice", log)


class SoundRules(unittest.TestCase):
    def test_edges_fade_a_sound_in_and_out(self):
        loud = synth.tone(440, 0.2, wave="square")
        faded = synth.edges(loud)
        self.assertEqual(faded[0], 0.0)
        self.assertLess(abs(faded[-1]), 0.01)
        self.assertAlmostEqual(max(abs(v) for v in faded), 1.0)

    def test_wrapped_mixing_carries_a_tail_round_to_the_start(self):
        buf = synth.silence(1.0)
        note = synth.tone(220, 0.5)
        synth.mix_into(buf, note, 0.75, wrap=True)
        quarter = synth.samples(0.25)
        self.assertEqual(list(buf[:quarter]), list(note[quarter:2 * quarter]))
        self.assertEqual(buf[-1], note[quarter - 1])

    def test_unwrapped_mixing_cuts_at_the_end(self):
        buf = synth.silence(1.0)
        synth.mix_into(buf, synth.tone(220, 0.5), 0.75)
        self.assertTrue(all(v == 0 for v in buf[:synth.samples(0.25)]))


if __name__ == "__main__":
    unittest.main()
