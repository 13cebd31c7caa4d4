"""What the asset sources declare: one job per file of the asset root.

Each job has the plain file name it writes, a key that changes whenever its
result could change, and a step that writes the file. Steps are top-level
functions with plain arguments so that worker processes can run them.
"""

import hashlib
import importlib.util
import inspect
import os
import shutil
import subprocess
import sys
import tempfile

from wp import names as wpnames

_LIB = os.path.dirname(os.path.abspath(__file__))


# A picture job's atlas when it names none: its source's (see build.py).
SOURCE_ATLAS = object()


class Job:
    def __init__(self, name, kind, key, step, args, cost=1, size=None, after_pictures=False, atlas=SOURCE_ATLAS,
                 reports=False):
        self.name = file_of(name)
        self.kind = kind
        self.key = key
        self.step = step
        self.args = args
        self.cost = cost  # rough relative run time: long jobs start first
        self.size = size  # a picture's (width, height), known before it is made
        self.after_pictures = after_pictures  # reads built pictures (atlas pages)
        self.source = None  # the source file that declared the job (set by the build)
        self.atlas = atlas  # the atlas its picture goes into (None: none)
        self.reports = reports  # its step returns figures for the build's report (see build.py)


def file_of(name):
    """The file of the asset root a job makes: a declared name's file, or the name as given."""
    return name.file if isinstance(name, wpnames.Name) else str(name)


def digest(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def _source_of(paths):
    return b"".join(open(p, "rb").read() for p in sorted(paths))


def _lib_files(*names):
    return [os.path.join(_LIB, n) for n in names]


# --- steps (run in workers) --------------------------------------------------

def write_png(out, svg_text):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-o", out, f.name], check=True)
    finally:
        os.unlink(f.name)


def write_text(out, text):
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


def copy_file(out, source):
    shutil.copyfile(source, out)


def write_sound(out, module_file, function, args, music):
    from wp import audio, mastering
    fn = getattr(load_module(module_file), function)
    mastering.master_to(out, fn(*args), music, audio.save)


def write_layout(out, text):
    """Compiles layout source text (docs/formats.md) into a ".csb"."""
    compiler = load_module(os.path.join(_LIB, "..", "..", "layoutc.py"))
    with open(out, "wb") as f:
        f.write(compiler.encode(compiler.parse_source(text)))


def run_tool(out, argv):
    """Runs a build tool whose last argument is the output file."""
    subprocess.run(list(argv) + [out], check=True, stdout=subprocess.DEVNULL)


# --- declaring jobs (in the asset sources) -----------------------------------

def picture(name, canvas, atlas=SOURCE_ATLAS):
    """The picture drawn on `canvas`; on the atlas of its source, or on `atlas`."""
    text = canvas.svg()
    return Job(name, "picture", digest("png", text), write_png, (text,), size=(canvas.width, canvas.height),
               atlas=atlas)


def text_file(name, text, kind="text"):
    return Job(name, kind, digest(kind, text), write_text, (text,))


def layout(name, text):
    """A layout whose source text is made by the asset source itself."""
    compiler = os.path.join(_LIB, "..", "..", "layoutc.py")
    return Job(name, "layout", digest("layout", text, _source_of([compiler])), write_layout, (text,))


def copy(name, source):
    return Job(name, "copy", digest("copy", open(source, "rb").read()), copy_file, (source,))


def sound(name, fn, *args, cost=4, music=False, inputs=()):
    """A sound made by `fn(*args)` and mastered (wp/mastering.py) as music or
    as an effect; keyed on its module, the files it reads (`inputs`: its
    scores), the sound code and the soundfont."""
    from wp import fluid
    module_file = inspect.getsourcefile(fn)
    libs = _lib_files("audio.py", "synth.py", "score.py", "midi.py", "fluid.py", "mastering.py")
    key = digest("sound", name, fn.__name__, repr(args), music, fluid.soundfont_identity(),
                 _source_of([module_file, *inputs] + libs))
    return Job(name, "sound", key, write_sound, (module_file, fn.__name__, args, music), cost)


def tool(name, kind, argv, inputs):
    """A file made by an external build tool; keyed on the tool and its inputs."""
    key = digest(kind, repr(argv), _source_of(inputs))
    return Job(name, kind, key, run_tool, (tuple(argv),))


def load_module(path):
    # Named after the whole path: two folders may both have a "props.py".
    path = os.path.abspath(path)
    name = f"wp_src_{os.path.splitext(os.path.basename(path))[0]}_{hashlib.sha1(path.encode()).hexdigest()[:10]}"
    if name in sys.modules:
        return sys.modules[name]
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.modules[name] = module
    spec.loader.exec_module(module)
    return module
