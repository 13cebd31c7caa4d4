"""Every moment the screens scripts (tools/pipeline/*-screens.script) show,
at three shapes of window: each hint hand, arrow, speech bubble and yard
tool lies wholly inside the window, and none lies under a control of the
menu bar (a hand that taps a menu button points at it, and may touch it).

The scripts touch window points of a 1024 x 768 window; the layouts are
fitted to the window's width and height, so at another shape the same
touches are scaled by each.  Each "shot" of a script becomes a dump."""

import concurrent.futures
import json
import os
import re
import subprocess
import shutil
import unittest

from witchbot import Box, default_out, default_program

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "tools", "pipeline")
SHAPES = [(1024, 768), (1366, 768), (800, 600)]

HINT_PICTURES = {"xiaoshou.png", "handClick_1.png", "handClick_2.png", "arrow.png", "qipao_party.png"}
HINT_TAGS = {1001, 1003, 1004, 844, 823, 830}
TAP_HANDS = {"handClick_1.png", "handClick_2.png"}
TOOL_PICTURES = {"chanzi_clearing.png", "pazi_clearing.png", "huafei_clearing.png", "shuihu_clearing.png"}
TOOL_NAMES = {"penhu1_clearing", "mobu_clearing", "chanzi_clearing_heliu"}
# The scripts whose touches, scaled, reach every moment at every shape; the
# others pass through the shop, whose swipes pan by the window's width, and
# are checked at the moments they reach.
SCALING_SCRIPTS = {"clearing", "cooking", "shell"}
TOUCHES = re.compile(r"^(tap|down|move|up|drag) ")


def scaled(line, width, height):
    """A script line for a window of this size: touches scaled, shots dumped."""
    sx, sy = width / 1024, height / 768
    if TOUCHES.match(line):
        word, *numbers = line.split()
        values = [float(n) for n in numbers]
        points = values[:4] if word == "drag" else values[:2]
        moved = [round(v * (sx if i % 2 == 0 else sy), 2) for i, v in enumerate(points)]
        return " ".join([word] + [f"{v:g}" for v in moved + values[len(points):]])
    return line


def shown_nodes(node, parent_shown=True, in_menu=False, out=None):
    """(node, in the menu bar) of every node shown, in drawing order."""
    out = [] if out is None else out
    shown = parent_shown and node.get("visible", True) and node.get("opacity", 255) > 0
    in_menu = in_menu or node.get("class") == "MenuLayer"
    if shown:
        out.append((node, in_menu))
    for child in node.get("children", []):
        shown_nodes(child, shown, in_menu, out)
    return out


def is_hint(node):
    return node.get("picture") in HINT_PICTURES or node.get("tag") in HINT_TAGS


def is_tool(node):
    return node.get("picture") in TOOL_PICTURES or node.get("name") in TOOL_NAMES


def problems(dump, width, height):
    """What lies outside the window or under a menu button, one line each."""
    found = []
    nodes = shown_nodes(dump)
    controls = [Box.of(n["box"]) for n, menu in nodes if menu and n.get("picture")]
    for node, menu in nodes:
        if menu or not (is_hint(node) or is_tool(node)):
            continue
        b = node["box"]
        what = f"{node.get('picture') or node.get('name')} at {b['x']:.0f},{b['y']:.0f} {b['width']:.0f}x{b['height']:.0f}"
        if b["width"] <= 0 or b["height"] <= 0:
            continue
        if b["x"] < -1 or b["y"] < -1 or b["x"] + b["width"] > width + 1 or b["y"] + b["height"] > height + 1:
            found.append(f"{what} runs out of the window")
        tip = (b["x"] + b["width"] / 2, b["y"] + b["height"])
        for control in controls:
            if node.get("picture") in TAP_HANDS and control.contains(tip):
                continue  # the hand taps on this button
            c = control
            if min(b["x"] + b["width"], c.x + c.width) - max(b["x"], c.x) > 1 and \
                    min(b["y"] + b["height"], c.y + c.height) - max(b["y"], c.y) > 1:
                found.append(f"{what} lies under a menu button at {c.x:.0f},{c.y:.0f}")
    return found


def run_script(name, width, height, folder):
    """Runs the screens script at this window size; gives {moment: problems}."""
    source = os.path.join(SCRIPTS, f"{name}-screens.script")
    lines, moments = ["draw off"], []
    with open(source) as script:
        for line in script:
            line = line.rstrip("\n")
            if line.startswith("shot "):
                moment = os.path.splitext(os.path.basename(line.split()[1]))[0]
                moments.append(moment)
                lines.append(f"dump {os.path.join(folder, moment)}.json")
            else:  # what else a script writes goes to the same folder
                lines.append(scaled(line.replace("build/renders/", folder + "/"), width, height))
    path = os.path.join(folder, f"{name}.script")
    with open(path, "w") as out:
        out.write("\n".join(lines) + "\nquit\n")
    run = subprocess.run([default_program(), "--headless", "--mute", "--window", f"{width}x{height}", "--script", path],
                         capture_output=True, text=True, timeout=500)
    if run.returncode != 0:
        errors = [l for l in run.stdout.splitlines() if l.startswith("error")]
        return {"(the script)": ([], [f"exit code {run.returncode}: {errors[:3]}"])}
    report = {}
    for moment in moments:
        with open(os.path.join(folder, f"{moment}.json")) as dump:
            scene = json.load(dump)
        report[moment] = (screen(scene), problems(scene, width, height))
    return report


def screen(dump):
    """The classes of what the screen shows (the room, a dialog over it)."""
    return [n["class"] for n in dump.get("children", [{}])[0].get("children", [])]


class ScreensFit(unittest.TestCase):
    def test_hints_and_tools_lie_inside_the_window_and_clear_of_the_menu(self):
        names = sorted(f[: -len("-screens.script")] for f in os.listdir(SCRIPTS) if f.endswith("-screens.script"))
        top = os.path.join(default_out(), "screens-fit")  # the dumps stay there to look into
        shutil.rmtree(top, ignore_errors=True)
        with concurrent.futures.ThreadPoolExecutor(3) as pool:
            runs = {}
            for width, height in SHAPES:
                for name in names:
                    folder = os.path.join(top, f"{name}-{width}x{height}")
                    os.makedirs(folder)
                    runs[(name, width, height)] = pool.submit(run_script, name, width, height, folder)
            results = {key: run.result() for key, run in runs.items()}
        failures = []
        for (name, width, height), report in results.items():
            if "(the script)" in report:
                failures.append(f"{width}x{height} {name}: {report['(the script)'][1]}")
                continue
            designed = results[(name, *SHAPES[0])]
            for moment, (shown, found) in report.items():
                if shown != designed[moment][0]:
                    # Touches that do not scale (the shop's swipes) lose the way.
                    if name in SCALING_SCRIPTS:
                        failures.append(f"{width}x{height} {moment}: shows {shown}, not {designed[moment][0]}")
                    continue
                failures += [f"{width}x{height} {moment}: {p}" for p in found]
        self.assertEqual(failures, [], "\n" + "\n".join(failures))


if __name__ == "__main__":
    unittest.main()
