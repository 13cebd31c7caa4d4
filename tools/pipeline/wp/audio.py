"""Writing synthesised sounds: 16-bit PCM WAV, and MP3 through lame."""

import os
import struct
import subprocess
import tempfile
import wave

from wp.synth import RATE


def _pcm(sound):
    clipped = (max(-1.0, min(1.0, v)) for v in sound)
    return struct.pack(f"<{len(sound)}h", *(int(round(v * 32767)) for v in clipped))


def write_wav(path, sound):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(_pcm(sound))


def save(path, sound):
    """Writes `sound` to `path`; the format follows the name (".wav" or ".mp3")."""
    if path.endswith(".wav"):
        write_wav(path, sound)
        return
    fd, tmp = tempfile.mkstemp(suffix=".wav")
    os.close(fd)
    try:
        write_wav(tmp, sound)
        # VBR quality 4, mono: small files that still sound clean on a phone.
        subprocess.run(["lame", "--quiet", "-m", "m", "-V", "4", tmp, path], check=True)
    finally:
        os.unlink(tmp)
