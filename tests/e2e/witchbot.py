"""A player bot for Witch Party.

It drives `witchparty --headless` through a pipe, one script line at a
time (the language is in the README, "Running headless"), and sees the game
only as a player would: the scene dump tells it what is on the screen, by
node name, picture and place, and it touches what is shown. It never reads
the game's code.

    with Game(program, out_dir) as game:
        game.until("the street", lambda s: s.shown("fangjian1"))
        game.tap(game.scene().one("bg_fangzi3_xuanze"))

When a stage does not come the bot stops with `Stuck`: what it looked for,
the screen it was on, and a screenshot and the dump saved beside the
stage pictures.
"""

import json
import os
import re
import shutil
import subprocess

WINDOW = (1024, 768)


class Stuck(Exception):
    """A stage the bot waited for did not come, or the program failed."""


class Box:
    """A rectangle in the view's pixels, origin bottom left, on a screen
    (the view) of the given size."""

    def __init__(self, x, y, width, height, screen=WINDOW):
        self.x, self.y, self.width, self.height = x, y, width, height
        self.screen = screen

    @classmethod
    def of(cls, data, screen=WINDOW):
        return cls(data["x"], data["y"], data["width"], data["height"], screen)

    @property
    def centre(self):
        return (self.x + self.width / 2, self.y + self.height / 2)

    def contains(self, point):
        px, py = point
        return self.x <= px <= self.x + self.width and self.y <= py <= self.y + self.height

    def on_screen(self):
        """Some of it lies inside the view."""
        w, h = self.screen
        return self.x < w and self.y < h and self.x + self.width > 0 and self.y + self.height > 0

    def __repr__(self):
        return f"({self.x:.0f}, {self.y:.0f}, {self.width:.0f} x {self.height:.0f})"


class Bone:
    """A bone of a skeletal animation: its name and the box of what it shows."""

    def __init__(self, data, armature):
        self.name = data["name"]
        self.display = data["display"]
        self.box = Box.of(data["box"], armature.box.screen)
        self.armature = armature

    @property
    def shown(self):
        return self.armature.shown and self.display >= 0

    @property
    def centre(self):
        return self.box.centre

    def __repr__(self):
        return f"bone {self.name!r} of {self.armature.name!r} at {self.box}"


class Node:
    """One node of the scene dump."""

    def __init__(self, data, parent=None):
        # The scene fills the view: its box is the screen every box lies on.
        screen = parent.box.screen if parent else (data["box"]["width"], data["box"]["height"])
        self.cls = data["class"]
        self.name = data["name"]
        self.tag = data["tag"]
        self.visible = data["visible"]
        self.opacity = data["opacity"]
        self.actions = data["actions"]
        self.z = data["z"]
        self.picture = data.get("picture", "")
        self.box = Box.of(data["box"], screen)
        self.parent = parent
        self.bones = [Bone(b, self) for b in data.get("bones", [])]
        self.children = [Node(c, self) for c in data["children"]]

    @property
    def shown(self):
        """Drawn: it and every node above it visible, and not faded out."""
        node = self
        while node:
            if not node.visible or node.opacity == 0:
                return False
            node = node.parent
        return True

    @property
    def centre(self):
        return self.box.centre

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def bone(self, name):
        return next((b for b in self.bones if b.name == name), None)

    def __repr__(self):
        label = self.name or self.picture or self.cls
        return f"{self.cls} {label!r} at {self.box}"


class Scene:
    """A scene dump, with the searches a player's eye makes."""

    def __init__(self, data):
        self.root = Node(data)

    @property
    def screen(self):
        """The class of the screen on the stage; for a room, the room's."""
        layers = self.root.children
        if not layers:
            return ""
        top = layers[0]
        if top.cls == "GameScene" and top.children:
            return top.children[0].cls
        return top.cls

    def all(self, name=None, picture=None, tag=None, shown=True):
        """Nodes with that name, picture and tag (those given), only shown
        ones unless told."""
        return [n for n in self.root.walk()
                if (name is None or n.name == name) and (picture is None or n.picture == picture)
                and (tag is None or n.tag == tag) and (not shown or n.shown)]

    def first(self, name=None, picture=None, tag=None, shown=True):
        found = self.all(name, picture, tag, shown)
        return found[0] if found else None

    def one(self, name=None, picture=None, tag=None):
        """The first shown node of that name (picture, tag); Stuck when none shows."""
        found = self.first(name, picture, tag)
        if found is None:
            what = name or picture or f"tag {tag}"
            raise Stuck(f"nothing shown named {what!r} on {self.screen}")
        return found

    def shown(self, name=None, picture=None, tag=None):
        return self.first(name, picture, tag) is not None

    def bone(self, armature, bone):
        node = self.first(armature)
        return node.bone(bone) if node else None

    def named_shown(self):
        """Names of the shown nodes, for messages."""
        return sorted({n.name for n in self.root.walk() if n.name and n.shown})


class Game:
    """One run of the program, driven line by line."""

    def __init__(self, program, out_dir, *, assets=None, seed=None, draw=True, args=(), name="game",
                 record=False):
        """`record` keeps every line sent in <name>.script, which replays
        the run: witchparty --headless --script FILE."""
        os.makedirs(out_dir, exist_ok=True)
        for old in os.listdir(out_dir):  # pictures of an earlier run of the same name
            if old.startswith(name + "-"):
                path = os.path.join(out_dir, old)
                if os.path.isdir(path):
                    shutil.rmtree(path)
                else:
                    os.remove(path)
        self.out_dir = out_dir
        self.name = name
        self.shots = 0
        self.stderr_path = os.path.join(out_dir, f"{name}.log")
        self.script_path = os.path.join(out_dir, f"{name}.script") if record else None
        self._script = open(self.script_path, "w") if record else None
        # Photos the game takes stay beside the screenshots.
        command = [program, "--headless", "--pictures", os.path.join(out_dir, f"{name}-photos")]
        if assets:
            command += ["--assets", assets]
        command += list(args)
        self._stderr = open(self.stderr_path, "w")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self._stderr, text=True, bufsize=1)
        if seed is not None:
            self.command(f"seed {seed}")
        if not draw:
            self.command("draw off")

    # ---- the pipe -----------------------------------------------------------

    def command(self, line):
        """Sends one line; gives the report lines printed before its "ok"."""
        if self._script:
            self._script.write(line + "\n")
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            self._died(line)
        printed = []
        while True:
            reply = self.process.stdout.readline()
            if not reply:
                self._died(line)
            reply = reply.rstrip("\n")
            if reply == "ok":
                return printed
            if reply.startswith("error: "):
                raise Stuck(f"the game refused {line!r}: {reply}")
            printed.append(reply)

    def _died(self, line):
        code = self.process.wait(timeout=30)
        self._stderr.flush()
        if self._script:
            self._script.flush()
        with open(self.stderr_path) as log:
            tail = log.readlines()[-15:]
        raise Stuck(f"the game ended (exit code {code}) at {line!r}; its last lines:\n" + "".join(tail))

    def report(self, what):
        lines = self.command(f"{what} -")
        return json.loads(lines[-1])

    def close(self):
        if self.process.poll() is None:
            try:
                self.command("quit")
            except Stuck:
                pass
            self.process.stdin.close()
            self.process.wait(timeout=60)
        self.process.stdout.close()
        self._stderr.close()
        if self._script:
            self._script.close()
        return self.process.returncode

    def sanitizer_reports(self):
        """The sanitizers' first lines in the program's log (errors, leaks)."""
        with open(self.stderr_path, errors="replace") as log:
            return [line.strip() for line in log if "Sanitizer" in line or "runtime error:" in line]

    def __enter__(self):
        return self

    def __exit__(self, kind, *_):
        code = self.close()
        reports = self.sanitizer_reports()
        if kind is None and (code != 0 or reports):
            raise Stuck(f"the game ended with exit code {code}" + (f"; {reports[0]}" if reports else "")
                        + f" (log: {self.stderr_path})")

    # ---- what the player sees -----------------------------------------------

    def scene(self):
        return Scene(self.report("dump"))

    def progress(self):
        return self.report("progress")

    def live(self):
        return self.report("live")

    def resident_kb(self):
        """Resident memory of the program now, in KiB."""
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def shot(self, stage):
        """Saves a screenshot of this stage beside the others, numbered."""
        self.shots += 1
        slug = re.sub(r"[^a-z0-9]+", "-", stage.lower()).strip("-")
        path = os.path.join(self.out_dir, f"{self.name}-{self.shots:02d}-{slug}.png")
        self.command(f"shot {path}")
        return path

    def until(self, what, test, timeout=10.0, step=0.1, quiet=False):
        """Lets the game run until test(scene) gives something; gives it (the
        scene, when the test gives True). Stuck, with a screenshot and the
        dump, when it does not come in time (`quiet`: Stuck without them, for
        a try that may be made again)."""
        waited = 0.0
        while True:
            scene = self.scene()
            found = test(scene)
            if found:
                return scene if found is True else found
            if waited >= timeout:
                if quiet:
                    raise Stuck(f"waited {timeout:g} s for {what}")
                self.fail(f"waited {timeout:g} s for {what}", scene)
            self.wait(step)
            waited += step

    def fail(self, message, scene=None):
        scene = scene or self.scene()
        slug = re.sub(r"[^a-z0-9]+", "-", message.lower()).strip("-")[:60]
        picture = os.path.join(self.out_dir, f"{self.name}-FAILED-{slug}.png")
        dump = os.path.join(self.out_dir, f"{self.name}-FAILED-{slug}.json")
        self.command(f"shot {picture}")
        self.command(f"dump {dump}")
        raise Stuck(f"{message}\n  on the screen {scene.screen}, showing: {', '.join(scene.named_shown())}"
                    f"\n  screenshot {picture}\n  dump {dump}")

    # ---- what the player does -----------------------------------------------

    def wait(self, seconds):
        self.command(f"wait {seconds:g}")

    @staticmethod
    def _xy(target):
        return target if isinstance(target, tuple) else target.centre

    @classmethod
    def _point(cls, target):
        x, y = cls._xy(target)
        return f"{x:.1f} {y:.1f}"

    def tap(self, target):
        """Taps a node's or bone's centre, or a point (x, y)."""
        self.command(f"tap {self._point(target)}")

    def drag(self, source, target, seconds=0.6):
        """Takes what is at `source` and moves it, a step a frame, to `target`."""
        self.command(f"drag {self._point(source)} {self._point(target)} {seconds:g}")

    def stroke(self, points, seconds=0.6):
        """A finger down on the first point, moving a step a frame along the
        others (`seconds` for the whole way), up on the last."""
        points = [self._xy(p) for p in points]
        legs = list(zip(points, points[1:]))
        lengths = [max(1.0, ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5) for (ax, ay), (bx, by) in legs]
        frames = max(len(legs), round(seconds * 60))
        x, y = points[0]
        self.command(f"down {x:.1f} {y:.1f}")
        for ((ax, ay), (bx, by)), length in zip(legs, lengths):
            steps = max(1, round(frames * length / sum(lengths)))
            for i in range(1, steps + 1):
                self.command(f"move {ax + (bx - ax) * i / steps:.1f} {ay + (by - ay) * i / steps:.1f}")
        x, y = points[-1]
        self.command(f"up {x:.1f} {y:.1f}")

    def pull(self, source, target, first=(0, 40), seconds=0.6):
        """Takes what is at `source`, pulls it by `first` in four small steps
        (out of a strip, say), then carries it to `target` and lets go."""
        x, y = self._xy(source)
        self.stroke([(x, y)] + [(x + first[0] * i / 4, y + first[1] * i / 4) for i in range(1, 5)]
                    + [self._xy(target)], seconds + 4 / 60)

    def back(self):
        self.command("key back")



ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def default_program():
    """The program ctest names (WITCHPARTY), else build/witchparty."""
    return os.environ.get("WITCHPARTY", os.path.join(ROOT, "build", "witchparty"))


def default_out():
    """Where runs keep their pictures: E2E_OUT, else build/e2e."""
    return os.environ.get("E2E_OUT", os.path.join(ROOT, "build", "e2e"))


def start(test_name, draw=False, seed=1, **options):
    """A new run of the program, keeping its pictures in a folder of the
    test's name, its random numbers seeded so that a failure comes again.
    Frames are not drawn unless asked (screenshots are): what the game does
    never depends on drawing, and a run takes a fraction of the time."""
    return Game(default_program(), os.path.join(default_out(), test_name), name=test_name, draw=draw, seed=seed,
                **options)
