"""What the install tests share: the build they install from, running
programs, and reading what an install or a package holds.

The build folder, the cmake and cpack programs and the project's desktop
name come from ctest's environment (tests/install/InstallTests.cmake)."""

import os
import shutil
import struct
import subprocess
import tempfile

BUILD = os.environ["WP_BUILD"]
CMAKE = os.environ["WP_CMAKE"]
CPACK = os.environ["WP_CPACK"]
APP_ID = os.environ["WP_APP_ID"]
VERSION = os.environ["WP_VERSION"]

# A short headless run: the first scene, then its node tree.
SCRIPT = "wait 1\ndump -\nquit\n"


def run(argv, **kwargs):
    """Runs a program to its end; fails the test with its output when it fails."""
    done = subprocess.run(argv, capture_output=True, text=True, timeout=kwargs.pop("timeout", 300), **kwargs)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(argv)} exited with {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done


def install(prefix):
    """`cmake --install` of the build into `prefix`."""
    run([CMAKE, "--install", BUILD, "--prefix", prefix])


def make_package(out_dir):
    """The Debian package of the build, made by CPack into `out_dir`; gives its path."""
    run([CPACK, "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", out_dir])
    packages = [f for f in os.listdir(out_dir) if f.endswith(".deb")]
    if len(packages) != 1:
        raise AssertionError(f"cpack made {packages} in {out_dir}")
    return os.path.join(out_dir, packages[0])


def files_under(root):
    """Every file and link under `root`, as paths relative to it."""
    found = set()
    for folder, _, files in os.walk(root):
        for f in files:
            found.add(os.path.relpath(os.path.join(folder, f), root))
    return found


def needed_libraries(program):
    """The shared libraries a program names (readelf's NEEDED entries)."""
    out = run(["readelf", "-d", program]).stdout
    return [line.split("[", 1)[1].rstrip("]") for line in out.splitlines() if "(NEEDED)" in line]


def package_of(path):
    """The Debian package a file of this system comes from (by its path or, past links, its real path)."""
    for candidate in (path, os.path.realpath(path)):
        done = subprocess.run(["dpkg", "-S", candidate], capture_output=True, text=True)
        if done.returncode == 0:
            return done.stdout.split(":")[0]
    raise AssertionError(f"{path} belongs to no Debian package")


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG file")
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    """The keys of a .desktop file's [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line:
                key, value = line.split("=", 1)
                keys[key] = value
    return keys


def check_headless_run(test, done):
    """A headless run that found its assets: every line ok, the splash shown,
    and no line on standard error but information."""
    test.assertEqual(done.returncode, 0, done.stderr)
    replies = done.stdout.splitlines()
    test.assertEqual([r for r in replies if not r.startswith("{")], ["ok"] * len(SCRIPT.splitlines()), done.stdout)
    test.assertIn('"picture":"Default.png"', done.stdout)
    test.assertEqual([l for l in done.stderr.splitlines() if not l.startswith("info/")], [], done.stderr)


class TempFolder:
    def __init__(self, prefix="wp-install-"):
        self.path = tempfile.mkdtemp(prefix=prefix)

    def __enter__(self):
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)

