"""Reads the pixels of a PNG file as 8-bit RGBA, for the pipeline's checks
and its tests: 8-bit RGBA and RGB files and palette files of 1 to 8 bits a
pixel (with or without transparency), the kinds our pages and pictures come
in. Rows without a
filter, as our pages have, are copied as they are; the others are undone a
byte at a time (slow, fine for small files)."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {6: 4, 2: 3, 3: 1}  # colour type: bytes per pixel at 8 bits


def _chunks(data, name):
    if data[:8] != SIGNATURE:
        raise ValueError(f"{name} is not a PNG file")
    pos = 8
    while pos + 8 <= len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        yield data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        pos += 12 + n


def _unfilter(raw, stride, bpp, h, name):
    out, prev = bytearray(stride * h), bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind > 4:
            raise ValueError(f"{name}: row {y} has an unknown filter {kind}")
        if kind:
            for i in range(stride):
                a, b, c = line[i - bpp] if i >= bpp else 0, prev[i], prev[i - bpp] if i >= bpp else 0
                if kind == 1:
                    guess = a
                elif kind == 2:
                    guess = b
                elif kind == 3:
                    guess = (a + b) >> 1
                else:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    guess = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + guess) & 255
        out[y * stride:(y + 1) * stride] = line
        prev = line
    return out


def _unpacked(rows, stride, w, h, depth):
    """Palette indices of `depth` bits, packed from the high bits down, one byte each."""
    per = 8 // depth
    mask = (1 << depth) - 1
    spread = bytearray(stride * per * h)
    for k in range(per):
        shift = 8 - depth * (k + 1)
        spread[k::per] = rows.translate(bytes((v >> shift) & mask for v in range(256)))
    out = bytearray(w * h)
    for y in range(h):
        out[y * w:(y + 1) * w] = spread[y * stride * per:y * stride * per + w]
    return out


def read_rgba(path):
    """(width, height, bytearray of RGBA rows) of the PNG file at `path`."""
    with open(path, "rb") as f:
        data = f.read()
    head, palette, alpha, idat = None, b"", b"", []
    for kind, body in _chunks(data, path):
        if kind == b"IHDR":
            head = struct.unpack(">IIBBBBB", body[:13])
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat.append(body)
    if head is None:
        raise ValueError(f"{path} has no header")
    w, h, depth, colour, _, _, interlace = head
    if colour not in _CHANNELS or interlace or depth != 8 and (colour != 3 or depth not in (1, 2, 4)):
        raise ValueError(f"{path}: only 8-bit RGBA and RGB and 1- to 8-bit palette PNGs without interlacing "
                         f"are read (depth {depth}, colour type {colour}, interlace {interlace})")
    bpp = _CHANNELS[colour]
    stride = (w * bpp * depth + 7) // 8
    try:
        raw = zlib.decompress(b"".join(idat))
    except zlib.error as e:
        raise ValueError(f"{path}: its image data does not inflate ({e})") from None
    if len(raw) != h * (stride + 1):
        raise ValueError(f"{path}: its image data holds {len(raw)} bytes, not {h * (stride + 1)}")
    if all(raw[y * (stride + 1)] == 0 for y in range(h)):
        rows = bytearray(stride * h)
        for y in range(h):
            rows[y * stride:(y + 1) * stride] = raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
    else:
        rows = _unfilter(raw, stride, bpp, h, path)
    if colour == 6:
        return w, h, rows
    if depth < 8:
        rows = _unpacked(rows, stride, w, h, depth)
    rgba = bytearray(4 * w * h)
    if colour == 2:
        for k in range(3):
            rgba[k::4] = rows[k::3]
        rgba[3::4] = b"\xff" * (w * h)
        return w, h, rgba
    if len(palette) % 3 or len(palette) == 0:
        raise ValueError(f"{path}: its palette is missing or malformed")
    entries = len(palette) // 3
    if max(rows, default=0) >= entries:
        raise ValueError(f"{path}: a pixel names a colour beyond its palette of {entries}")
    alpha = alpha[:entries] + b"\xff" * (256 - min(len(alpha), entries))
    padded = palette + b"\0" * (768 - len(palette))
    for k in range(3):
        rgba[k::4] = rows.translate(bytes(padded[k::3]))
    rgba[3::4] = rows.translate(bytes(alpha[:256]))
    return w, h, rgba
