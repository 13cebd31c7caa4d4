#!/usr/bin/env python3
"""The layout compiler: faulty sources are refused with "SOURCE:LINE: problem"
and leave no output; a good source always compiles to the same bytes."""

import os
import subprocess
import sys
import tempfile
import unittest

COMPILER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "layoutc.py")

GOOD = """# a root and two children
node root size=1024,768
  sprite bg picture=bg.png pos=512,384
  node group tag=7 visible=false
"""

BAD = [
    ("tab indent", "node a\n\tnode b\n", 2, "indent with spaces"),
    ("odd indent", "node a\n   node b\n", 2, "multiples of 2"),
    ("two roots", "node a\nnode b\n", 2, "one root"),
    ("skipped level", "node a\n    node b\n", 2, "more than one level"),
    ("unknown class", "node a\n  button b\n", 2, "unknown class 'button'"),
    ("unknown field", "node a speed=3\n", 1, "unknown field 'speed'"),
    ("field twice", "node a tag=1 tag=2\n", 1, "given twice"),
    ("sprite without picture", "node a\n  sprite b\n", 2, "needs picture=FILE"),
    ("sprite with size", "sprite a picture=x.png size=3,3\n", 1, "takes its picture's size"),
    ("opacity out of range", "node a opacity=300\n", 1, "out of range (0 to 255)"),
    ("not a number", "node a pos=1,x\n", 1, "'x' is not a number"),
    ("huge coordinate", "node a pos=1e9,0\n", 1, "out of range"),
    ("bad flip", "sprite a picture=x.png flip=z\n", 1, "expected x, y or xy"),
    ("empty", "# nothing\n", 0, "no nodes"),
]


def compile_source(text):
    with tempfile.TemporaryDirectory() as d:
        src, out = os.path.join(d, "a.layout"), os.path.join(d, "a.csb")
        with open(src, "w", encoding="utf-8") as f:
            f.write(text)
        run = subprocess.run([sys.executable, COMPILER, src, out], capture_output=True, text=True)
        data = open(out, "rb").read() if os.path.exists(out) else None
        leftovers = sorted(os.listdir(d))
        return run, data, leftovers, src


class LayoutCompiler(unittest.TestCase):
    def test_good_source_compiles_to_the_same_bytes_every_time(self):
        first, data1, _, _ = compile_source(GOOD)
        second, data2, _, _ = compile_source(GOOD)
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertTrue(data1.startswith(b"WPLY"))
        self.assertEqual(data1, data2)

    def test_faulty_sources_are_refused_with_their_line_and_leave_nothing(self):
        for what, text, line, problem in BAD:
            with self.subTest(what):
                run, data, leftovers, src = compile_source(text)
                self.assertEqual(run.returncode, 1)
                self.assertIsNone(data)
                self.assertEqual(leftovers, ["a.layout"])
                self.assertTrue(run.stderr.startswith(f"{src}:{line}: "), run.stderr)
                self.assertIn(problem, run.stderr)


if __name__ == "__main__":
    unittest.main()
