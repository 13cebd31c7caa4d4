"""The asset pipeline's build rules: what is remade, what is removed, what a
broken source does, what is refused for want of a name declared once and how
the names reach C++; and the sound rules every recipe relies on.

Run by ctest (see tests/CMakeLists.txt) as
    python3 -m unittest discover -s tests/assets -p 'test_*.py'
"""

import json
import os
import random
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BUILD = os.path.join(ROOT, "tools", "pipeline", "build.py")
NAMES_CPP = os.path.join(ROOT, "tools", "pipeline", "names_cpp.py")
# The fixtures' names.py are imported here and rewritten at once: no
# bytecode of theirs may outlive them (it would be loaded in their place).
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "pipeline"))

from wp import atlas  # noqa: E402
from wp import jobs as wpjobs  # noqa: E402
from wp import png_pixels as png_read  # noqa: E402
from wp import quantise  # noqa: E402
from wp import report  # noqa: E402
from wp import synth  # noqa: E402

# A folder of sources: its names, and the jobs that make them.
NAMES = textwrap.dedent("""
    from wp.names import frames, layout, picture, shader

    kDot = picture("dot.png")
    {extra}
""")

SOURCE = textwrap.dedent("""
    from things import names as N
    from wp import jobs as wpjobs
    from wp.svg import Canvas, circle
    from wp import palette as P

    ATLAS = None  # the build rules are the same with atlases; class Atlases tries those

    WORDS = {words!r}

    def dot(r):
        c = Canvas(40, 40)
        c.shape(circle(20, 20, r), P.RED)
        return c

    def jobs(ctx):
        out = [wpjobs.picture(N.kDot, dot({radius}))]
        if hasattr(N, "kWords"):
            out.append(wpjobs.text_file(N.kWords, WORDS))
        {extra}
        return out
""")


# A build tool that writes half its output and then fails.
BROKEN = """out.append(wpjobs.tool(N.kBad, "layout", ["sh", "-c", "echo half > \\"$0\\"; exit 1"], []))"""


class PipelineCase(unittest.TestCase):
    """A source folder "things" with its names, built into a fresh root."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.tmp.name, "src")
        self.out = os.path.join(self.tmp.name, "root")
        self.shipped = os.path.join(self.tmp.name, "shipped")
        os.makedirs(os.path.join(self.src, "things"))
        self.write(words="hello", radius=10)

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, words, radius, extra="", names='kWords = shader("words.vsh")'):
        self.put("things/names.py", NAMES.format(extra=names))
        self.put("things/things.py", SOURCE.format(words=words, radius=radius, extra=extra))

    def put(self, path, text):
        path = os.path.join(self.src, path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def build(self):
        run = subprocess.run([sys.executable, BUILD, "--src", self.src, "--out", self.out, "--shipped", self.shipped,
                              "--stamps", os.path.join(self.tmp.name, "stamps.json"), "-j", "2"],
                             capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def built(self, log):
        return sorted(line.split()[-1] for line in log.splitlines() if line.startswith("[") and "FAILED" not in line)


class PipelineBuild(PipelineCase):
    def test_first_build_makes_every_file_and_a_second_makes_none(self):
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertEqual(self.built(log), ["dot.png", "words.vsh"])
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
        os.remove(os.path.join(self.out, "words.vsh"))
        code, log = self.build()
        self.assertEqual(self.built(log), ["words.vsh"], log)

    def test_files_no_source_declares_any_more_are_removed_and_others_left_alone(self):
        foreign = os.path.join(self.out, "made_by_someone_else.png")
        self.build()
        open(foreign, "w").close()
        self.write(words="hello", radius=10, names="")
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertFalse(os.path.exists(os.path.join(self.out, "words.vsh")))
        self.assertTrue(os.path.exists(foreign), "files the pipeline did not make are not its to remove")

    def test_a_broken_job_fails_the_build_names_the_file_and_is_tried_again(self):
        self.write(words="hello", radius=10, extra=BROKEN,
                   names='kWords = shader("words.vsh")\nkBad = layout("bad.csb")')
        code, log = self.build()
        self.assertEqual(code, 1)
        self.assertIn("FAILED bad.csb", log)
        self.assertEqual(self.built(log), ["dot.png", "words.vsh"], "the other files are still made")
        self.assertFalse(os.path.exists(os.path.join(self.out, "bad.csb")))
        self.assertEqual([n for n in os.listdir(self.out) if n.startswith(".")], [], "no half-written files")
        code, log = self.build()
        self.assertEqual((code, self.built(log)), (1, []), "a failed file is never recorded as done")
        with open(os.path.join(self.tmp.name, "stamps.json")) as f:
            self.assertNotIn("bad.csb", json.load(f))

    def test_a_name_declared_twice_stops_the_build(self):
        self.write(words="hello", radius=10, extra='out.append(wpjobs.text_file(N.kWords, "again"))')
        code, log = self.build()
        self.assertNotEqual(code, 0)
        self.assertIn("words.vsh is declared twice", log)


class Declarations(PipelineCase):
    """Every file of the root is declared once, in the names.py of its folder."""

    def test_a_layout_source_in_a_room_folder_is_built(self):
        self.put("room/names.py", 'from wp.names import layout\nkRoomLayout = layout("room.csb")\n')
        self.put("room/room.layout", "node room size=1024,768\n  node table pos=10,20\n")
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertIn("room.csb", self.built(log))
        with open(os.path.join(self.out, "room.csb"), "rb") as f:
            self.assertEqual(f.read(4), b"WPLY")

    def test_what_no_names_file_declares_is_refused_with_a_message_and_the_rest_is_built(self):
        self.put("room/names.py", "")
        self.put("room/stray.layout", "node stray size=1024,768\n")
        self.write(words="hello", radius=10, extra='out.append(wpjobs.picture("loose.png", dot(3)))')
        code, log = self.build()
        self.assertEqual(code, 1, log)
        self.assertIn("refused src/room/stray.layout: stray.csb is declared in no names.py "
                      "(declare it in src/room/names.py)", log)
        self.assertIn("refused src/things/things.py: loose.png is declared in no names.py", log)
        self.assertEqual(self.built(log), ["dot.png", "words.vsh"])
        self.assertEqual(sorted(os.listdir(self.out)), ["dot.png", "words.vsh"])

    def test_a_declaration_no_source_makes_is_refused(self):
        self.write(words="hello", radius=10, names='kWords = shader("words.vsh")\nkGhost = picture("ghost.png")')
        code, log = self.build()
        self.assertEqual(code, 1, log)
        self.assertIn("refused src/things/names.py:6: ghost.png is declared, but no source makes it", log)
        self.assertEqual(self.built(log), ["dot.png", "words.vsh"])

    def test_a_faulty_declaration_stops_the_build_with_its_file_and_line(self):
        things = "src/things/names.py:5"
        cases = [
            ("things/names.py", 'kPhoto = picture("dot.jpg")', f"{things}: dot.jpg: pictures end in .png"),
            ("things/names.py", 'kRun = frames("run.png", 3)', f"{things}: run.png: a frame pattern holds one %d"),
            ("things/names.py", 'kRun = frames("run%d.png", 0)', f"{things}: run%d.png: 0 frames"),
            ("things/names.py", 'street = layout("street.csb")', f"{things}: street: constants are named kSomething"),
            ("things/names.py", 'kPlain = "plain.png"', f"{things}: kPlain: not a declaration"),
            ("things/names.py", 'kAgain = picture("dot.png")',
             "dot.png is declared twice: src/things/names.py:4 and src/things/names.py:5"),
            ("things/names.py", 'kNode = kDot.node("x")', f"{things}: dot.png: a node belongs to a layout"),
            ("json/names.py", "", "src/json: the folder name 'json' is taken by a Python module"),
            ("email/names.py", "", "src/email: the folder name 'email' is taken by a Python module"),
        ]
        for path, text, message in cases:
            with self.subTest(text or path):
                self.write(words="hello", radius=10)
                if path == "things/names.py":
                    self.write(words="hello", radius=10, names=text)
                else:
                    self.put(path, text)
                code, log = self.build()
                self.assertEqual(code, 1, log)
                self.assertIn(message, log)
                self.assertFalse(os.path.exists(self.out), "nothing is built")
                if path != "things/names.py":
                    os.remove(os.path.join(self.src, path))


class NameHeaders(unittest.TestCase):
    def test_each_folder_gets_its_constants_and_the_catalog_holds_every_declaration_once(self):
        with tempfile.TemporaryDirectory() as tmp:
            for folder, text in (("a", 'from wp.names import frames, picture\n'
                                       'kA = picture("a.png")\nkRun = frames("run%d.png", 2)\n'),
                                 ("b", 'from a import names as A\nfrom wp.names import picture\n'
                                       'kList = [A.kA, picture("b.png")]\nkCount = 2\n')):
                os.makedirs(os.path.join(tmp, "src", folder))
                with open(os.path.join(tmp, "src", folder, "names.py"), "w") as f:
                    f.write(text)
            run = subprocess.run([sys.executable, NAMES_CPP, "--src", os.path.join(tmp, "src"),
                                  "--out", os.path.join(tmp, "out")], capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stderr)

            def header(name):
                with open(os.path.join(tmp, "out", "assets", name)) as f:
                    return f.read()
            a, b, catalog = header("a/names.h"), header("b/names.h"), header("catalog.h")
            self.assertIn('inline constexpr const char* kA = "a.png";', a)
            self.assertIn('inline constexpr Frames kRun = Frames{"run%d.png", 2};', a)
            self.assertIn('#include "assets/a/names.h"', b)
            self.assertIn('inline constexpr std::array<const char*, 2> kList = {kA, "b.png"};', b)
            self.assertIn("inline constexpr int kCount = 2;", b)
            self.assertNotIn(" kA =", b, "an imported name is not declared again")
            for name in ('"a.png"', '"run%d.png"', '"b.png"'):
                self.assertEqual(catalog.count("Entry{" + name), 1, catalog)

    def test_a_folder_whose_names_file_goes_loses_its_header_and_its_catalog_entries(self):
        with tempfile.TemporaryDirectory() as tmp:
            src, out = os.path.join(tmp, "src"), os.path.join(tmp, "out")
            for folder in ("a", "b"):
                os.makedirs(os.path.join(src, folder))
                with open(os.path.join(src, folder, "names.py"), "w") as f:
                    f.write(f'from wp.names import picture\nk{folder.upper()} = picture("{folder}.png")\n')
            def make_headers():
                run = subprocess.run([sys.executable, NAMES_CPP, "--src", src, "--out", out],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
            make_headers()
            os.remove(os.path.join(src, "b", "names.py"))
            make_headers()
            self.assertTrue(os.path.exists(os.path.join(out, "assets", "a", "names.h")))
            self.assertFalse(os.path.exists(os.path.join(out, "assets", "b")), "the header and its folder are gone")
            with open(os.path.join(out, "assets", "catalog.h")) as f:
                catalog = f.read()
            self.assertIn('"a.png"', catalog)
            self.assertNotIn('"b.png"', catalog)


def png_pixels(path):
    """(width, height, rows of RGBA tuples) of a PNG file (small files only)."""
    w, h, rgba = png_read.read_rgba(path)
    return w, h, [[tuple(rgba[(y * w + x) * 4:(y * w + x) * 4 + 4]) for x in range(w)] for y in range(h)]


ROOM_NAMES = 'from wp.names import picture\nkRoomDot = picture("dot_room.png")\nkRoomBar = picture("bar_room.png")\n'

ROOM = textwrap.dedent("""
    from room import names as N
    from wp import jobs as wpjobs
    from wp.svg import Canvas, circle, rrect
    from wp import palette as P
    {atlas}

    def picture(w, h, colour):
        c = Canvas(w, h)
        c.shape(rrect(2, 2, w - 4, h - 4, 3), colour)
        return c

    def jobs(ctx):
        return [wpjobs.picture(N.kRoomDot, picture(40, 40, {colour})),
                wpjobs.picture(N.kRoomBar, picture(30, 12, P.BLUE))]
""")


class Atlases(PipelineCase):
    """A folder "room" whose pictures go into its atlas."""

    def setUp(self):
        super().setUp()
        self.put("room/names.py", ROOM_NAMES)
        self.room(atlas="", colour="P.RED")

    def room(self, atlas, colour):
        self.put("room/room.py", ROOM.format(atlas=atlas, colour=colour))

    def index(self):
        with open(os.path.join(self.out, atlas.INDEX)) as f:
            return f.read().splitlines()

    def test_a_folders_pictures_share_a_page_with_their_edges_repeated_around_them(self):
        code, log = self.build()
        self.assertEqual(code, 0, log)
        lines = self.index()
        self.assertEqual(lines[0], "witchparty-atlas 1")
        self.assertEqual(lines[1].split()[:2], ["page", "atlas-room-1.png"])
        pw, ph, page = png_pixels(os.path.join(self.out, "atlas-room-1.png"))
        self.assertEqual((pw, ph), tuple(int(v) for v in lines[1].split()[2:]))
        self.assertEqual(sorted(line.split()[0] for line in lines[2:]), ["bar_room.png", "dot_room.png"],
                         "pictures with ATLAS = None stay loose")
        for line in lines[2:]:
            name, x, y, w, h = line.split()[0], *map(int, line.split()[1:])
            _, _, own = png_pixels(os.path.join(self.out, name))
            self.assertEqual([row[x:x + w] for row in page[y:y + h]], own, name)
            # Each side's border repeats the picture's edge (where the page has room for it).
            if x > 0:
                self.assertEqual([row[x - 1] for row in page[y:y + h]], [row[0] for row in own], name)
            if x + w < pw:
                self.assertEqual([row[x + w] for row in page[y:y + h]], [row[-1] for row in own], name)
            if y > 0:
                self.assertEqual(page[y - 1][x:x + w], own[0], name)
            if y + h < ph:
                self.assertEqual(page[y + h][x:x + w], own[-1], name)

    def test_a_changed_picture_remakes_its_page_only(self):
        self.build()
        self.room(atlas="", colour="P.GREEN")
        code, log = self.build()
        self.assertEqual((code, self.built(log)), (0, ["atlas-room-1.png", "dot_room.png"]), log)

    def test_atlas_none_keeps_a_sources_pictures_loose(self):
        self.room(atlas="ATLAS = None", colour="P.RED")
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertFalse(os.path.exists(os.path.join(self.out, atlas.INDEX)))
        self.assertTrue(os.path.exists(os.path.join(self.out, "dot_room.png")))

    def test_the_shipped_root_leaves_out_the_loose_copies_of_what_lies_on_a_page(self):
        code, log = self.build()
        self.assertEqual(code, 0, log)
        shipped = sorted(os.listdir(self.shipped))
        self.assertEqual(shipped, sorted(set(os.listdir(self.out)) - {"bar_room.png", "dot_room.png"}))
        self.assertIn("atlas-room-1.png", shipped)
        for name in shipped:
            self.assertTrue(os.path.samefile(os.path.join(self.out, name), os.path.join(self.shipped, name)), name)
        # Taken off the page, the pictures are shipped loose again; the page goes.
        self.room(atlas="ATLAS = None", colour="P.RED")
        code, log = self.build()
        self.assertEqual(code, 0, log)
        self.assertEqual(sorted(os.listdir(self.shipped)), sorted(os.listdir(self.out)))
        self.assertNotIn("atlas-room-1.png", os.listdir(self.shipped))

    def test_pages_and_loose_pictures_are_reported_and_a_lost_report_makes_them_again(self):
        code, log = self.build()
        self.assertEqual(code, 0, log)
        folder = os.path.join(self.tmp.name, report.REPORT_FOLDER)
        with open(os.path.join(folder, "palettes.txt")) as f:
            kept = {line.split()[0]: line.split()[1] for line in f.read().splitlines()[1:-2]}
        # The page and the picture shipped loose ("things": ATLAS = None); not the copies on the page.
        self.assertEqual(kept, {"atlas-room-1.png": "palette", "dot.png": "palette"})
        with open(os.path.join(self.out, "atlas-room-1.png"), "rb") as f:
            first = f.read()
        os.remove(os.path.join(folder, "palettes.json"))
        code, log = self.build()
        self.assertEqual((code, self.built(log)), (0, ["atlas-room-1.png", "dot.png"]), log)
        with open(os.path.join(self.out, "atlas-room-1.png"), "rb") as f:
            self.assertEqual(f.read(), first, "made again, byte for byte the same")

    def test_a_named_atlas_takes_the_pictures(self):
        self.room(atlas='ATLAS = "shared"', colour="P.RED")
        self.build()
        self.assertEqual(self.index()[1].split()[1], "atlas-shared-1.png")


class Packing(unittest.TestCase):
    def test_pages_are_powers_of_two_up_to_2048_and_cells_never_overlap(self):
        rng = random.Random(7)
        cases = {
            "small pieces": {f"p{i}.png": (rng.randint(8, 120), rng.randint(8, 120)) for i in range(300)},
            "backgrounds and pieces": dict({f"bg{i}.png": (1024, 768) for i in range(5)},
                                           **{f"p{i}.png": (rng.randint(20, 300), rng.randint(20, 300))
                                              for i in range(60)}),
            "one full page": {"whole.png": (2048, 2048), "dot.png": (10, 10)},
            "one picture": {"dot.png": (40, 40)},
        }
        for what, sizes in cases.items():
            with self.subTest(what):
                pages, loose = atlas.pack(sizes)
                self.assertEqual(loose, [])
                self.assertEqual(sorted(n for _, _, placed in pages for n in placed), sorted(sizes))
                for w, h, placed in pages:
                    self.assertIn(w, [1 << k for k in range(4, 12)])
                    self.assertIn(h, [1 << k for k in range(4, 12)])
                    # Cells (picture and border) may reach past the page edge, never into each other.
                    cells = [(x - 1, y - 1, x + sizes[n][0] + 1, y + sizes[n][1] + 1) for n, (x, y) in placed.items()]
                    for n, (x, y) in placed.items():
                        self.assertTrue(0 <= x and x + sizes[n][0] <= w and 0 <= y and y + sizes[n][1] <= h, n)
                    cells.sort()
                    for i, a in enumerate(cells):
                        for b in cells[i + 1:]:
                            if b[0] >= a[2]:
                                break
                            self.assertFalse(a[1] < b[3] and b[1] < a[3], (a, b))
        self.assertEqual(len(atlas.pack(cases["one picture"])[0]), 1)
        self.assertEqual(atlas.pack({"dot.png": (40, 40)})[0][0][:2], (64, 64), "the smallest page that holds it")

    def test_pictures_larger_than_a_page_stay_loose(self):
        pages, loose = atlas.pack({"wide.png": (3000, 10), "dot.png": (4, 4)})
        self.assertEqual(loose, ["wide.png"])
        self.assertEqual([list(placed) for _, _, placed in pages], [["dot.png"]])


SKY = """<svg xmlns="http://www.w3.org/2000/svg" width="512" height="384">
  <defs><linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#5fb8f0"/>
  <stop offset="1" stop-color="#f0d8f8"/></linearGradient>
  <radialGradient id="glow" cx="0.8" cy="0.2" r="0.8"><stop offset="0" stop-color="#fff4c0"/>
  <stop offset="1" stop-color="#fff4c0" stop-opacity="0"/></radialGradient></defs>
  <rect width="512" height="384" fill="url(#sky)"/><rect width="512" height="384" fill="url(#glow)"/>
</svg>"""

CARTOON = """<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">
  <circle cx="80" cy="90" r="60" fill="#f4c430" stroke="#3c2a46" stroke-width="6"/>
  <rect x="120" y="130" width="110" height="90" rx="14" fill="#e8607a" stroke="#3c2a46" stroke-width="6"/>
  <path d="M30 230 Q90 160 150 230 Z" fill="#6cc070" opacity="0.6"/>
</svg>"""


class Quantising(unittest.TestCase):
    """The keep-or-quantise check of a page, on pictures of the two kinds."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def page(self, svg):
        path = os.path.join(self.tmp.name, "page.png")
        wpjobs.write_png(path, svg)
        return path, png_read.read_rgba(path)

    def test_a_smooth_gradient_stays_full_colour_for_its_bands(self):
        path, before = self.page(SKY)
        found = quantise.quantise_page(path)
        self.assertFalse(found["quantised"], found)
        self.assertGreaterEqual(found["psnr"], quantise.PSNR_MIN)
        self.assertGreater(found["banding"], quantise.BANDING_MAX, "refused for its bands alone")
        self.assertEqual(png_read.read_rgba(path), before, "the full-colour page is kept as it was")
        self.assertEqual(found["size"], found["full_size"])
        self.assertEqual(os.listdir(self.tmp.name), ["page.png"], "no quantised copy is left behind")

    def test_a_flat_coloured_picture_becomes_a_palette_that_looks_the_same(self):
        path, (w, h, before) = self.page(CARTOON)
        found = quantise.quantise_page(path)
        self.assertTrue(found["quantised"], found)
        with open(path, "rb") as f:
            self.assertEqual(f.read(26)[25], 3, "a palette PNG")
        self.assertLess(found["size"], found["full_size"])
        _, _, after = png_read.read_rgba(path)
        self.assertEqual(quantise.psnr(before, after), (found["psnr"], found["alpha_psnr"]))
        self.assertGreaterEqual(min(found["psnr"], found["alpha_psnr"]), quantise.PSNR_MIN)
        # Half-transparent and fully transparent pixels stay so.
        self.assertEqual(after[3::4].count(0), before[3::4].count(0))
        self.assertEqual(after[(150 * w + 50) * 4 + 3], before[(150 * w + 50) * 4 + 3])

    def test_a_picture_of_few_colours_becomes_a_smaller_palette_read_back_exactly(self):
        path, before = self.page('<svg xmlns="http://www.w3.org/2000/svg" width="37" height="20">'
                                 '<rect width="37" height="20" fill="#3c2a46"/><rect x="5" width="9" height="20" '
                                 'fill="#f4c430"/><rect x="20" width="6" height="20" fill="#e8607a"/></svg>')
        self.assertTrue(quantise.quantise_page(path)["quantised"])
        with open(path, "rb") as f:
            self.assertLess(f.read(25)[24], 8, "fewer bits a pixel")
        self.assertEqual(png_read.read_rgba(path), before)

    def test_the_check_is_measured_against_what_it_must_refuse(self):
        w, h, full = 64, 64, bytearray()
        for y in range(h):
            full += bytes((100 + y, 150 + y // 2, 200, 255)) * w  # one level a row: a smooth gradient
        stepped = bytearray(full)
        for y in range(h):
            level = 100 + (y // 4) * 4  # the same gradient in steps of four levels
            stepped[y * 4 * w:(y + 1) * 4 * w:4] = bytes((level,)) * w
        self.assertEqual(quantise.banding(w, h, full, full), 0.0)
        # One pair in four across the rows ends in a step; none along them.
        self.assertAlmostEqual(quantise.banding(w, h, full, stepped), 1000 * 15 / (2 * 63), places=6)
        self.assertEqual(quantise.psnr(full, full), (float("inf"), float("inf")))
        faded = bytearray(full)
        faded[3::4] = bytes((0,)) * (w * h)
        colour, alpha = quantise.psnr(full, faded)
        self.assertLess(colour, 10, "a colour that is no longer shown counts as lost")
        self.assertAlmostEqual(alpha, 0.0)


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
