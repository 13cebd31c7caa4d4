"""The list of the sounds the pipeline made, with the size and CRC-32 of
each: the game reads a sound through against it before it plays it, so a
damaged sound is found even where its format cannot show it (the samples
of a WAVE file are any bytes). Format: docs/formats.md, "sounds.sums"."""

import os
import zlib

SUMS = "sounds.sums"
SOUND_EXTENSIONS = (".mp3", ".wav")


def text_of(out_dir):
    """The list for the sounds in `out_dir`, ending in its own CRC-32."""
    lines = ["witchparty-sums 1\n"]
    for name in sorted(os.listdir(out_dir)):
        if not name.endswith(SOUND_EXTENSIONS):
            continue
        with open(os.path.join(out_dir, name), "rb") as f:
            data = f.read()
        lines.append(f"{zlib.crc32(data):08x} {len(data)} {name}\n")
    body = "".join(lines)
    return body + f"end {zlib.crc32(body.encode()):08x}\n"


def write(out_dir):
    """Writes the list when it has changed (a build that changed no sound
    leaves it as it was); a root without sounds has none."""
    path = os.path.join(out_dir, SUMS)
    if not any(name.endswith(SOUND_EXTENSIONS) for name in os.listdir(out_dir)):
        if os.path.exists(path):
            os.remove(path)
            return True
        return False
    text = text_of(out_dir)
    try:
        with open(path) as f:
            if f.read() == text:
                return False
    except OSError:
        pass
    with open(path + ".part", "w") as f:
        f.write(text)
    os.replace(path + ".part", path)
    return True
