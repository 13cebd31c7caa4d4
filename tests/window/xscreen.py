"""A display for the window test: Xvfb with a window manager, its screen
read from the frame buffer file Xvfb keeps (XWD), and the game's window
driven by xdotool."""

import os
import struct
import subprocess
import tempfile
import time
import zlib

# A window manager whose one extra key maximises the window under the
# pointer: Alt+F10, as desktops have it.
OPENBOX_RC = """<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard><keybind key="A-F10"><action name="ToggleMaximize"/></keybind></keyboard>
</openbox_config>
"""


class Picture:
    """RGB pixels, top row first."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        rows = [self.rgb[((y + r) * self.width + x) * 3:((y + r) * self.width + x + w) * 3] for r in range(h)]
        return Picture(w, h, b"".join(rows))

    def difference(self, other):
        """Mean difference per channel (0 to 255) of two pictures of one size, sampled."""
        total, count = 0, 0
        for i in range(0, len(self.rgb), 3 * 97):
            total += abs(self.rgb[i] - other.rgb[i]) + abs(self.rgb[i + 1] - other.rgb[i + 1])
            count += 2
        return total / max(count, 1)

    def save_png(self, path):
        raw = b"".join(b"\0" + self.rgb[r * self.width * 3:(r + 1) * self.width * 3] for r in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def read_xwd(path):
    """The screen of Xvfb's frame buffer file: 24-bit colour in 32-bit pixels."""
    with open(path, "rb") as f:
        data = f.read()
    order = ">" if struct.unpack(">I", data[:4])[0] < 10000 else "<"
    fields = struct.unpack(order + "25I", data[:100])
    header_size, width, height, byte_order, bits_per_pixel, line_bytes, ncolors = (
        fields[0], fields[4], fields[5], fields[7], fields[11], fields[12], fields[19])
    assert bits_per_pixel == 32, f"{bits_per_pixel} bits a pixel"
    start = header_size + ncolors * 12
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[start + y * line_bytes:start + y * line_bytes + width * 4]
        out = rgb[y * width * 3:(y + 1) * width * 3]
        if byte_order == 0:  # least significant byte first: B G R X
            out[0::3], out[1::3], out[2::3] = row[2::4], row[1::4], row[0::4]
        else:
            out[0::3], out[1::3], out[2::3] = row[1::4], row[2::4], row[3::4]
        rgb[y * width * 3:(y + 1) * width * 3] = out
    return Picture(width, height, bytes(rgb))


class Display:
    """Xvfb of `size` with openbox; `run` starts programs on it."""

    def __init__(self, size):
        self.size = size
        self.folder = tempfile.mkdtemp(prefix="wp-xvfb-")
        self.number = self._free_display()
        self.env = dict(os.environ, DISPLAY=f":{self.number}")
        self.processes = []
        self.processes.append(subprocess.Popen(
            ["Xvfb", f":{self.number}", "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp",
             "-fbdir", self.folder], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self._wait_for(lambda: subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                              capture_output=True).returncode == 0, "Xvfb")
        rc = os.path.join(self.folder, "rc.xml")
        with open(rc, "w") as f:
            f.write(OPENBOX_RC)
        self.run(["openbox", "--config-file", rc])
        time.sleep(1)

    @staticmethod
    def _free_display():
        for n in range(140, 400):
            if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
                return n
        raise RuntimeError("no free display number")

    @staticmethod
    def _wait_for(test, what, timeout=15):
        end = time.time() + timeout
        while time.time() < end:
            if test():
                return
            time.sleep(0.2)
        raise RuntimeError(f"{what} did not come up")

    def run(self, command, **options):
        p = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **options)
        self.processes.append(p)
        return p

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                              check=True).stdout

    def screen(self):
        return read_xwd(os.path.join(self.folder, "Xvfb_screen0"))

    def close(self):
        for p in reversed(self.processes):
            p.terminate()
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()
        subprocess.run(["rm", "-rf", self.folder])
