"""Standard MIDI files (type 1) from parsed scores (wp/score.py)."""

import struct

TICKS = 480  # per beat
DRUM_CHANNEL = 9


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def _track(events):
    """A track chunk from (tick, order, bytes) events, sorted in time."""
    body, now = b"", 0
    for tick, _, data in sorted(events):
        body += _varlen(tick - now) + data
        now = tick
    body += _varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def channels(score):
    """Each instrument's channel: drums on the percussion channel, the rest in order around it."""
    free = [c for c in range(16) if c != DRUM_CHANNEL]
    out = {}
    for name, inst in score.instruments.items():
        if inst.drums:
            out[name] = DRUM_CHANNEL
        else:
            if not free:
                raise ValueError("a score has room for fifteen instruments besides the drums")
            out[name] = free.pop(0)
    return out


def encode(score, tail_seconds=0.0):
    """The score as a MIDI file. The conductor track runs on for `tail_seconds`
    after the last bar so that a renderer plays the notes' tails out."""
    tempo = int(round(60_000_000 / score.tempo))
    end = round((score.bars * score.meter + tail_seconds / score.beat_seconds) * TICKS)
    conductor = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")), (end, 0, b"\xff\x01\x04tail")]
    tracks = [_track(conductor)]
    chan = channels(score)
    for name, inst in score.instruments.items():
        c = chan[name]
        events = [(0, 0, bytes([0xC0 | c, inst.program])), (0, 0, bytes([0xB0 | c, 7, inst.volume])),
                  (0, 0, bytes([0xB0 | c, 10, inst.pan])), (0, 0, bytes([0xB0 | c, 91, inst.reverb])),
                  (0, 0, bytes([0xB0 | c, 93, 0]))]
        for n in score.notes:
            if n.instrument != name:
                continue
            on = round(n.start * TICKS) + 1  # after the settings at tick 0
            off = max(on + 1, on + round(n.length * TICKS))
            # Offs sort before ons at the same tick, so a repeated key is struck anew.
            events.append((on, 2, bytes([0x90 | c, n.key, n.velocity])))
            events.append((off, 1, bytes([0x80 | c, n.key, 0])))
        tracks.append(_track(events))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(tracks)
