"""The Debian package on a fresh Debian system: debootstrap makes a minimal
one of this machine's release from its package mirror (kept in the build
folder, copied anew for each run), apt-get installs the package there with
nothing but what it depends on, and the program its menu entry starts runs
headless from another folder and shows the game.

Slow and needing root and the mirror, so it runs only when asked:
    WP_CHROOT_TEST=1 ctest --test-dir build -L chroot
Otherwise it reports itself skipped (exit code 77)."""

import glob
import os
import shutil
import subprocess
import sys
import unittest

import installed as I

CACHE = os.environ.get("WP_CHROOT_CACHE", "")


def release():
    """This machine's release name and its first package mirror, as apt has them."""
    with open("/etc/os-release") as f:
        codename = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)["VERSION_CODENAME"]
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        with open(path) as f:
            for line in f:
                if line.startswith("URIs:"):
                    return codename.strip('"'), line.split()[1]
    with open("/etc/apt/sources.list") as f:
        for line in f:
            if line.startswith("deb "):
                return codename.strip('"'), line.split()[1]
    raise AssertionError("no package mirror in /etc/apt")


def fresh_system():
    """A minimal Debian system of our own, made once, then copied per run."""
    base = os.path.join(CACHE, "base")
    if not os.path.isdir(base):
        suite, mirror = release()
        part = base + ".part"
        shutil.rmtree(part, ignore_errors=True)
        I.run(["debootstrap", "--variant=minbase", suite, part, mirror], timeout=1200)
        os.rename(part, base)
    root = os.path.join(CACHE, "run")
    shutil.rmtree(root, ignore_errors=True)
    I.run(["cp", "-a", base, root])
    return root


class FreshSystem(unittest.TestCase):
    def test_the_package_installs_with_apt_and_its_menu_entry_starts_the_game(self):
        with I.TempFolder() as out:
            deb = I.make_package(out)
            root = fresh_system()
            shutil.copy(deb, os.path.join(root, "tmp"))
        I.run(["mount", "-t", "proc", "proc", os.path.join(root, "proc")])
        try:
            inside = ["chroot", root]
            env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
            I.run(inside + ["apt-get", "update", "-qq"], env=env, timeout=600)
            I.run(inside + ["apt-get", "install", "-y", "-q", "--no-install-recommends",
                            "/tmp/" + os.path.basename(deb)], env=env, timeout=900)
            entry = I.desktop_entry(os.path.join(root, "usr/share/applications", I.APP_ID + ".desktop"))
            self.assertTrue(os.path.isfile(os.path.join(root, "usr/share/icons/hicolor/48x48/apps",
                                                        entry["Icon"] + ".png")))
            start = entry["Exec"].split() + ["--headless", "--mute"]
            done = subprocess.run(inside + ["/bin/sh", "-c", 'cd /tmp && exec "$@"', "sh"] + start,
                                  input=I.SCRIPT, capture_output=True, text=True, timeout=120)
            I.check_headless_run(self, done)
        finally:
            subprocess.run(["umount", os.path.join(root, "proc")])
            shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if os.environ.get("WP_CHROOT_TEST") != "1":
        print("skipped: installing into a fresh system runs only with WP_CHROOT_TEST=1 (root, debootstrap, mirror)")
        sys.exit(77)
    if os.geteuid() != 0 or not shutil.which("debootstrap"):
        sys.exit("WP_CHROOT_TEST=1: this test needs root and debootstrap")
    unittest.main()
