"""Asset names, each said once.

Every asset folder declares, in its own `names.py`, the files of the asset
root it makes and the names inside them that game code looks up:

    from wp.names import frames, layout, music, picture

    kYardMusic = music("clearing.mp3")
    kBroomFrames = frames("saoba%d_clearing.png", 6)
    kYardLayout = layout("clearing.csb")
    kBroomNode = kYardLayout.node("tools/saoba_clearing")

The folder's pipeline sources use these objects (`from yard import names as N`,
`wpjobs.picture(N.kBroom, ...)`); `names_cpp.py` writes the same constants
into a C++ header for the game (`assets/yard/names.h`, `assets::kYardMusic`)
and a catalog of every declaration for the asset check. A declaration is a
`str` (the text game code passes) that also knows its files; a sequence of
frames is a `Frames`. Declarations are made only while `load` reads the
names files, so none can hide anywhere else.
"""

import ast
import importlib
import importlib.util
import os
import re
import sys
import traceback
import types

NAMES_FILE = "names.py"

_FILE = re.compile(r"[A-Za-z0-9_][A-Za-z0-9_.%-]*")
_IDENTIFIER = re.compile(r"k[A-Z][A-Za-z0-9]*")

# The declarations made while names files are being read (None otherwise),
# and the folder the paths in messages are shown from.
_declared = None
_shown_from = None


class DeclarationError(Exception):
    pass


def _shown(path):
    return os.path.relpath(path, _shown_from) if _shown_from else path


def _innermost_names_file(frames):
    """The names file and line of the innermost of `frames` that is in one."""
    for frame in reversed(frames):
        if os.path.basename(frame.filename) == NAMES_FILE and frame.filename != __file__:
            return frame.filename, frame.lineno
    return None, 0


def _where():
    """The names file and line that is making a declaration."""
    return _innermost_names_file(traceback.extract_stack())


def _register(decl):
    if _declared is None:
        raise DeclarationError(f"{decl.kind.lower()} {str(decl)!r}: names are declared only in a {NAMES_FILE}")
    decl.source, decl.line = _where()
    _declared.append(decl)
    return decl


def _check_file(name, suffixes, what):
    if not isinstance(name, str) or not _FILE.fullmatch(name):
        raise DeclarationError(f"{name!r} is not a plain file name of the asset root")
    if suffixes and not name.endswith(suffixes):
        raise DeclarationError(f"{name}: {what} end in {' or '.join(suffixes)}")


class Name(str):
    """A declared name: the text game code passes, and the files of the asset root it stands for."""

    def __new__(cls, text, kind, files=(), within=None, path=None):
        self = super().__new__(cls, text)
        self.kind = kind        # the catalog's kind of entry (the C++ `assets::Kind`)
        self.files = tuple(files)
        self.within = within    # the layout or animation that holds a node, bone or movement
        self.path = path or text  # a node's path from its layout's root
        return _register(self)

    @property
    def file(self):
        """The one file this name stands for."""
        if len(self.files) != 1:
            raise DeclarationError(f"{self!r} is a {self.kind.lower()}, not a file")
        return self.files[0]

    def __reduce__(self):  # worker processes get the plain text
        return (str, (str(self),))

    def _inside(self, kind, holder, text):
        if self.kind != holder:
            raise DeclarationError(f"{self}: a {kind.lower()} belongs to a {holder.lower()}, not to a {self.kind.lower()}")
        if not isinstance(text, str) or not text or "" in text.split("/"):
            raise DeclarationError(f"{self}: {text!r} is not a {kind.lower()} name")
        return Name(text.rsplit("/", 1)[-1] if kind == "Node" else text, kind, within=self, path=text)

    def node(self, path):
        """A node of this layout that game code looks up. `path` leads from the layout's
        root ("parent/child"); the constant is the node's own name, the last part."""
        return self._inside("Node", "Layout", path)

    def bone(self, name):
        """A bone of this animation that game code looks up."""
        return self._inside("Bone", "Animation", name)

    def movement(self, name):
        """A movement of this animation that game code plays by name."""
        return self._inside("Movement", "Animation", name)


class Frames:
    """A numbered sequence of pictures: a printf pattern with one "%d", frames 1 to `count`."""

    kind = "Frames"

    def __init__(self, pattern, count):
        _check_file(pattern, (".png",), "pictures")
        if pattern.count("%d") != 1 or pattern.count("%") != 1:
            raise DeclarationError(f"{pattern}: a frame pattern holds one %d")
        if not isinstance(count, int) or isinstance(count, bool) or count < 1:
            raise DeclarationError(f"{pattern}: {count!r} frames")
        self.pattern = pattern
        self.count = count
        self.files = tuple(pattern % i for i in range(1, count + 1))
        self.within = None
        _register(self)

    def __str__(self):
        return self.pattern

    def file(self, frame):
        if not 1 <= frame <= self.count:
            raise DeclarationError(f"{self.pattern} has frames 1 to {self.count}, not {frame}")
        return self.files[frame - 1]

    def numbered(self):
        """(frame, file) for every frame, counting from 1."""
        return list(enumerate(self.files, 1))


# ---- what a names file declares ---------------------------------------------------

def picture(file):
    _check_file(file, (".png",), "pictures")
    return Name(file, "Picture", [file])


def page_picture(file):
    """A picture the web page shows itself, beside the game (an SVG)."""
    _check_file(file, (".svg",), "page pictures")
    return Name(file, "PagePicture", [file])


def frames(pattern, count):
    return Frames(pattern, count)


def layout(file):
    _check_file(file, (".csb",), "layouts")
    return Name(file, "Layout", [file])


def animation(name):
    """A skeletal animation, named without ".ExportJson" as the game creates it."""
    _check_file(name, (), "")
    return Name(name, "Animation", [name + ".ExportJson"])


def platform_particles(base):
    """A particle effect found through the platform rule: the file is base + "_android.plist"."""
    _check_file(base, (), "")
    return Name(base, "PlatformParticles", [base + "_android.plist"])


def particles(file):
    """A particle effect used by its file name."""
    _check_file(file, (".plist",), "particle files")
    return Name(file, "Particles", [file])


def shader(file):
    _check_file(file, (".vsh", ".fsh"), "shaders")
    return Name(file, "Shader", [file])


def sound(file):
    """A short effect."""
    _check_file(file, (".mp3", ".wav"), "sounds")
    return Name(file, "Sound", [file])


def music(file):
    """A looping track."""
    _check_file(file, (".mp3",), "music tracks")
    return Name(file, "Music", [file])


# ---- reading every names file -----------------------------------------------------

class Folder:
    """One names file: its folder (relative to the sources), module and exported constants."""

    def __init__(self, rel, path, module):
        self.rel = rel            # "yard", "kitchen/cake"
        self.path = path
        self.module = module
        self.constants = []       # (identifier, value, line) in the order written


class Catalog:
    def __init__(self, src, folders, declared):
        self.src = src
        self.folders = folders
        self.declared = declared  # every declaration, in the order made
        self.files = {}           # file of the asset root -> its declaration
        for d in declared:
            for f in d.files:
                self.files[f] = d

    def where(self, decl):
        return f"{_shown(decl.source)}:{decl.line}"


def _fail(path, line, message):
    raise DeclarationError(f"{_shown(path)}:{line}: {message}" if line else f"{_shown(path)}: {message}")


def _package(name, folder):
    """Makes `import name` find the folder itself; a name Python already has for a module is refused."""
    known = sys.modules.get(name)
    if known is not None:
        if getattr(known, "__path__", None) == [folder]:
            return
        taken = True
    else:  # a folder of the sources alone is a namespace package, without an origin
        spec = importlib.util.find_spec(name) if "." not in name else None
        taken = spec is not None and spec.origin is not None
    if taken:
        _fail(folder, 0, f"the folder name {name!r} is taken by a Python module; rename the folder")
    package = types.ModuleType(name)
    package.__path__ = [folder]
    sys.modules[name] = package


def _assigned(path):
    """The top-level names a names file assigns, with their lines (imports are not assignments)."""
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read(), path)
    out = []
    for statement in tree.body:
        targets = statement.targets if isinstance(statement, ast.Assign) else \
            [statement.target] if isinstance(statement, (ast.AnnAssign, ast.AugAssign)) else []
        for t in targets:
            for n in ast.walk(t):
                if isinstance(n, ast.Name) and n.id not in [name for name, _ in out]:
                    out.append((n.id, statement.lineno))
    return out


def _constants(folder):
    for identifier, line in _assigned(folder.path):
        value = getattr(folder.module, identifier, None)
        if identifier.startswith("_") or value is None:  # private, or deleted again
            continue
        if not _IDENTIFIER.fullmatch(identifier):
            _fail(folder.path, line, f"{identifier}: constants are named kSomething (or _private)")
        if isinstance(value, (list, tuple)):
            if not value or not all(isinstance(v, (Name, Frames)) for v in value) or \
                    len({type(v) for v in value}) != 1:
                _fail(folder.path, line, f"{identifier}: a list holds declarations of one sort")
        elif isinstance(value, bool) or not isinstance(value, (Name, Frames, int)):
            _fail(folder.path, line, f"{identifier}: not a declaration (picture(...), frames(...), layout(...), "
                                     f"..., a list of them, or a whole number)")
        folder.constants.append((identifier, value, line))


def load(src):
    """Reads every names file under `src`; a DeclarationError names the file, line and fault."""
    global _declared, _shown_from
    src = os.path.abspath(src)
    _shown_from = os.path.dirname(src)
    paths = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        if NAMES_FILE in files:
            paths.append(os.path.join(root, NAMES_FILE))
    folders = []
    _declared = []
    try:
        for path in paths:
            rel = os.path.relpath(os.path.dirname(path), src)
            if rel == ".":
                _fail(path, 0, f"names belong to a folder: <folder>/{NAMES_FILE}")
            parts = rel.split(os.sep)
            for i, part in enumerate(parts):
                if not part.isidentifier():
                    _fail(path, 0, f"the folder {part!r} needs a name Python can import (letters, digits, _)")
                _package(".".join(parts[:i + 1]), os.path.join(src, *parts[:i + 1]))
            sys.modules.pop(rel.replace(os.sep, ".") + ".names", None)  # read afresh on every load
        for path in paths:
            rel = os.path.relpath(os.path.dirname(path), src)
            try:
                module = importlib.import_module(rel.replace(os.sep, ".") + ".names")
            except DeclarationError as e:
                raise _located(e, str(e)) from None
            except Exception as e:  # a mistake in the Python of a names file
                raise _located(e, f"{type(e).__name__}: {e}") from None
            folders.append(Folder(rel, path, module))
        declared = _declared
    finally:
        _declared = None
    for folder in folders:
        _constants(folder)
    catalog = Catalog(src, folders, declared)
    _check_unique(catalog)
    return catalog


def _located(error, message):
    """`message` led by the names file and line that raised `error`."""
    if isinstance(error, SyntaxError) and error.filename:
        path, line = error.filename, error.lineno
    else:
        path, line = _innermost_names_file(traceback.extract_tb(error.__traceback__))
    return DeclarationError(f"{_shown(path)}:{line}: {message}" if path else message)


def _check_unique(catalog):
    files, identifiers = {}, {}
    for d in catalog.declared:
        for f in d.files:
            if f in files:
                raise DeclarationError(f"{f} is declared twice: {catalog.where(files[f])} and {catalog.where(d)}")
            files[f] = d
    for folder in catalog.folders:
        for identifier, _, line in folder.constants:
            here = f"{_shown(folder.path)}:{line}"
            if identifier in identifiers:
                raise DeclarationError(f"{identifier} is declared twice: {identifiers[identifier]} and {here}")
            identifiers[identifier] = here
