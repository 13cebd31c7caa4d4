"""`cmake --install` and the Debian package, as a parent would get the game:
the program runs from anywhere without options, the menu entry and the
metadata pass the desktop's validators, the icon comes in each size of the
theme, and the package holds the same files and names what they need."""

import gzip
import os
import re
import subprocess
import unittest

import installed as I

ICON_SIZES = {16, 22, 24, 32, 48, 64, 128, 256, 512}


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = I.TempFolder()
        cls.prefix = os.path.join(cls.temp.path, "prefix")
        I.install(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.temp.__exit__()

    def share(self, *parts):
        return os.path.join(self.prefix, "share", *parts)

    def test_the_installed_program_runs_from_another_folder_without_options(self):
        elsewhere = os.path.join(self.temp.path, "elsewhere")
        os.makedirs(elsewhere)
        program = os.path.join(self.prefix, "games", "witchparty")
        done = subprocess.run([program, "--headless", "--mute"], input=I.SCRIPT, cwd=elsewhere,
                              capture_output=True, text=True, timeout=120)
        I.check_headless_run(self, done)

    def test_without_its_data_folder_it_says_where_it_looked(self):
        with I.TempFolder() as bare:
            os.makedirs(os.path.join(bare, "games"))
            program = os.path.join(bare, "games", "witchparty")
            os.link(os.path.join(self.prefix, "games", "witchparty"), program)
            done = subprocess.run([program, "--headless"], input="quit\n", cwd=bare,
                                  capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 2)
        self.assertEqual(done.stderr, f'witchparty: no asset folder found (looked in "{bare}/games/assets" and '
                                      f'"{bare}/share/games/witchparty"); name one with --assets DIR\n')

    def test_the_menu_entry_starts_the_installed_program_with_its_icon(self):
        entry_file = self.share("applications", I.APP_ID + ".desktop")
        self.assertEqual(I.run(["desktop-file-validate", entry_file]).stdout, "")
        entry = I.desktop_entry(entry_file)
        self.assertEqual(entry["Name"], "Witch Party")
        self.assertEqual(entry["Exec"].split()[0], "witchparty")
        self.assertTrue(os.access(os.path.join(self.prefix, "games", entry["Exec"].split()[0]), os.X_OK))
        self.assertEqual(entry["Icon"], I.APP_ID)

    def test_the_icon_comes_in_each_size_of_the_theme(self):
        sizes = set()
        theme = self.share("icons", "hicolor")
        for folder in os.listdir(theme):
            icon = os.path.join(theme, folder, "apps", I.APP_ID + ".png")
            width, height = I.png_size(icon)
            self.assertEqual(folder, f"{width}x{height}", icon)
            sizes.add(width)
        self.assertEqual(sizes, ICON_SIZES)

    def test_the_manual_page_describes_every_option_the_program_knows(self):
        program = os.path.join(self.prefix, "games", "witchparty")
        listed = re.findall(r"^ +(?:(-[a-zA-Z]), )?(--[a-z-]+)", I.run([program, "--help"]).stdout, re.M)
        options = {o for pair in listed for o in pair if o}
        self.assertLessEqual({"--window", "--headless", "-h", "--help", "-V", "--version"}, options)
        with gzip.open(self.share("man", "man6", "witchparty.6.gz"), "rt", encoding="utf-8") as f:
            page = f.read().replace("\\-", "-")
        self.assertTrue(page.startswith(f'.TH WITCHPARTY 6 '), page[:80])
        self.assertIn(f'"Witch Party {I.VERSION}"', page.splitlines()[0])
        self.assertEqual({o for o in options if not re.search(rf"^\.(B|BI|BR) .*{o}\b", page, re.M)}, set())

    def test_the_copyright_is_machine_readable_and_states_the_metadatas_licence(self):
        with open(self.share("doc", "witchparty", "copyright"), encoding="utf-8") as f:
            paragraphs = [dict(re.findall(r"^([A-Z][\w-]*): *(.*)$", p, re.M)) for p in f.read().split("\n\n")]
        self.assertEqual(paragraphs[0]["Format"], "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        whole = next(p for p in paragraphs if p.get("Files") == "*")
        with open(self.share("metainfo", I.APP_ID + ".metainfo.xml"), encoding="utf-8") as f:
            metainfo = f.read()
        self.assertIn(f"<project_license>{whole['License']}</project_license>", metainfo)
        self.assertRegex(whole["Copyright"], r"^\d{4} ")
        with gzip.open(self.share("doc", "witchparty", "changelog.gz"), "rt", encoding="utf-8") as f:
            self.assertTrue(f.readline().startswith(f"witchparty ({I.VERSION}) "))

    def test_the_metadata_passes_appstream_validation(self):
        metainfo = self.share("metainfo", I.APP_ID + ".metainfo.xml")
        I.run(["appstreamcli", "validate", "--no-net", "--strict", metainfo])
        with open(metainfo, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(f'<launchable type="desktop-id">{I.APP_ID}.desktop</launchable>', text)
        self.assertIn(f'<release version="{I.VERSION}"', text)


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.temp = I.TempFolder()
        cls.deb = I.make_package(os.path.join(cls.temp.path, "package"))

    @classmethod
    def tearDownClass(cls):
        cls.temp.__exit__()

    def field(self, name):
        return I.run(["dpkg-deb", "-f", self.deb, name]).stdout.strip()

    def depends(self):
        return {d.strip().split()[0] for d in self.field("Depends").split(",")}

    def test_is_named_and_described_as_apt_expects(self):
        arch = I.run(["dpkg", "--print-architecture"]).stdout.strip()
        self.assertEqual(os.path.basename(self.deb), f"witchparty_{I.VERSION}_{arch}.deb")
        self.assertEqual((self.field("Package"), self.field("Version"), self.field("Architecture")),
                         ("witchparty", I.VERSION, arch))
        self.assertEqual(self.field("Section"), "games")

    def test_holds_what_an_install_into_usr_holds(self):
        contents = I.run(["dpkg-deb", "-c", self.deb]).stdout.splitlines()
        packaged = {line.split()[-1][len("./usr/"):] for line in contents if not line.startswith("d")}
        prefix = os.path.join(self.temp.path, "usr")
        I.install(prefix)
        self.assertEqual(packaged, I.files_under(prefix))

    def test_depends_on_the_package_of_every_library_the_program_links(self):
        unpacked = os.path.join(self.temp.path, "unpacked")
        I.run(["dpkg-deb", "-x", self.deb, unpacked])
        program = os.path.join(unpacked, "usr", "games", "witchparty")
        needed = I.needed_libraries(program)
        self.assertIn("libSDL2-2.0.so.0", needed)
        found = {}
        for line in I.run(["ldd", program]).stdout.splitlines():
            parts = line.split()  # "libpng16.so.16 => /lib/x86_64-linux-gnu/libpng16.so.16 (0x...)"
            if len(parts) >= 3 and parts[1] == "=>":
                found[parts[0]] = parts[2]
        depends = self.depends()
        for library in needed:
            owner = I.package_of(found[library])
            self.assertIn(owner, depends, f"{library} comes from {owner}")

    def test_passes_lintian_without_an_error_or_a_warning(self):
        done = subprocess.run(["lintian", "--fail-on", "error,warning", self.deb], capture_output=True, text=True,
                              timeout=300)
        self.assertEqual([line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:")], [], done.stdout)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_depends_on_what_sdl_and_the_host_load_at_run_time(self):
        # The GL ES and EGL drivers SDL opens itself, and xdg-email and xdg-open.
        self.assertLessEqual({"libegl1", "libegl-mesa0", "libgl1-mesa-dri", "xdg-utils"}, self.depends())


if __name__ == "__main__":
    unittest.main()
