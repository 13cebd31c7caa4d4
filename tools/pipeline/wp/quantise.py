"""Palette quantisation of the atlas pages and of the pictures shipped as
files of their own, kept only where it cannot be seen.

A page (or such a picture) is quantised to 256 colours by pngquant; the
quantised copy replaces the full-colour page only when it passes a check
against it and is smaller, and otherwise the page stays full colour. The
check:

- PSNR of the colour as it is shown (premultiplied by its alpha) and of the
  alpha, each at least PSNR_MIN dB;
- banding: the smooth neighbour pairs of the full-colour page are those of
  two opaque pixels, side by side or one above the other, that differ by at
  most SMOOTH_STEP levels in every channel (sky gradients, soft shading,
  flat fills). Where the quantised page differs by more than BAND_STEP
  levels in a channel across such a pair, a gradient has been cut into
  bands; no more than BANDING_MAX per mille of the smooth pairs may be cut.
  On our pages a sky whose bands show at twice the size is cut at 2.7 to 4
  per mille, and the pages that look the same at 0.3 or less.

pngquant gives the same result on every run and with any number of
threads, so the pages stay the same from one build to the next.
"""

import array
import functools
import math
import os
import subprocess
import sys

from wp import jobs as wpjobs
from wp import png_pixels

PSNR_MIN = 45.0
SMOOTH_STEP = 1  # levels: neighbours of a smooth gradient differ by no more
BAND_STEP = 2  # levels: a larger step between them is a band's edge
BANDING_MAX = 1.0  # per mille of the smooth neighbour pairs
# pngquant's settings: its slowest, best search, and no dithering. Dithering
# was tried, in full and in part: its grain is a step between neighbours
# wherever a gradient lies between two colours of the palette, so the check
# refuses nearly every page, and the pages come out larger.
PNGQUANT = ("--speed", "1", "--nofs")

# (colour, alpha) pairs, as the 16-bit little-endian number of two
# interleaved bytes, to the colour premultiplied by the alpha.
_PREMULTIPLIED = [((v & 255) * (v >> 8) + 127) // 255 for v in range(65536)]
# Two interleaved bytes to their difference, and to its square.
_DIFFERENCE = [abs((v & 255) - (v >> 8)) for v in range(65536)]
_SQUARED = [d * d for d in _DIFFERENCE]


def _pairs(first, second):
    both = bytearray(2 * len(first))
    both[0::2], both[1::2] = first, second
    numbers = array.array("H", bytes(both))
    if sys.byteorder == "big":
        numbers.byteswap()  # the tables read the first byte as the low one
    return numbers


def _squared_error(first, second):
    return sum(map(_SQUARED.__getitem__, _pairs(first, second)))


def _psnr(squared, count):
    return math.inf if squared == 0 else 10 * math.log10(255 * 255 * count / squared)


def psnr(full, quant):
    """(colour PSNR, alpha PSNR) in dB of two RGBA byte strings of one size."""
    colour = 0
    for k in range(3):
        shown = [bytes(map(_PREMULTIPLIED.__getitem__, _pairs(img[k::4], img[3::4]))) for img in (full, quant)]
        colour += _squared_error(*shown)
    pixels = len(full) // 4
    return _psnr(colour, 3 * pixels), _psnr(_squared_error(full[3::4], quant[3::4]), pixels)


def _flags(data, test):
    """`data` mapped byte by byte to 1 where `test(value)` holds, else 0, as one big number."""
    return int.from_bytes(data.translate(bytes(1 if test(v) else 0 for v in range(256))), "little")


def _steps(first, second):
    """The differences, in levels, of the bytes of two strings of one size."""
    return bytes(map(_DIFFERENCE.__getitem__, _pairs(first, second)))


def banding(w, h, full, quant):
    """Per mille of the smooth neighbour pairs of the full-colour page that
    the quantised page turns into a step (see the module's comment)."""
    smooth_pairs = stepped = 0
    n = w * h
    # Each pixel beside its right neighbour (not across a row's end), and above the one below.
    for shift, keep in ((1, (b"\x01" * (w - 1) + b"\x00") * h), (w, b"\x01" * n)):
        ends = slice(0, n - shift), slice(shift, n)
        opaque = _flags(full[3::4][ends[0]], lambda v: v == 255) & _flags(full[3::4][ends[1]], lambda v: v == 255)
        smooth = opaque & int.from_bytes(keep[:n - shift], "little")
        step = 0
        for k in range(3):
            full_k, quant_k = full[k::4], quant[k::4]
            smooth &= ~_flags(_steps(full_k[ends[0]], full_k[ends[1]]), lambda v: v > SMOOTH_STEP)
            step |= _flags(_steps(quant_k[ends[0]], quant_k[ends[1]]), lambda v: v > BAND_STEP)
        smooth_pairs += smooth.bit_count()
        stepped += (smooth & step).bit_count()
    return 1000.0 * stepped / smooth_pairs if smooth_pairs else 0.0


def judge(full_path, quant_path):
    """The check's figures of a quantised copy: {psnr, alpha_psnr, banding, passes}."""
    w, h, full = png_pixels.read_rgba(full_path)
    qw, qh, quant = png_pixels.read_rgba(quant_path)
    if (qw, qh) != (w, h):
        raise ValueError(f"{quant_path} is {qw} x {qh} pixels, its page {w} x {h}")
    colour, alpha = psnr(full, quant)
    band = banding(w, h, full, quant)
    return {"psnr": colour, "alpha_psnr": alpha, "banding": band,
            "passes": colour >= PSNR_MIN and alpha >= PSNR_MIN and band <= BANDING_MAX}


def _quantise(page, out):
    # One thread: the pipeline already runs a page on every core.
    env = dict(os.environ, OMP_NUM_THREADS="1")
    subprocess.run(["pngquant", "--force", "--strip", *PNGQUANT, "--output", out, "256", "--", page],
                   check=True, env=env)


@functools.lru_cache(maxsize=None)
def identity():
    """For the keys of what is quantised: this code and pngquant's version
    (another version makes other palettes)."""
    try:
        version = subprocess.run(["pngquant", "--version"], capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        version = "no pngquant"  # the jobs then fail, each with the reason
    return wpjobs.digest(wpjobs._source_of(wpjobs._lib_files("quantise.py", "png_pixels.py")), version)


def quantise_page(page):
    """Replaces the PNG at `page` by its quantised copy when that passes the
    check; returns the page's report: the check's figures (judge), and
    {full_size, size, quantised}."""
    candidate = page + ".quantised.png"
    try:
        _quantise(page, candidate)
        report = judge(page, candidate)
        report["full_size"] = os.path.getsize(page)
        # A palette page is kept only where it passes, and is smaller.
        report["quantised"] = report["passes"] and os.path.getsize(candidate) < report["full_size"]
        if report["quantised"]:
            report["size"] = os.path.getsize(candidate)
            os.replace(candidate, page)
        else:
            report["size"] = report["full_size"]
    finally:
        if os.path.exists(candidate):
            os.remove(candidate)
    return report


def write_quantised_png(out, svg_text):
    """A loose picture's step: drawn as wp.jobs.write_png draws it, then
    quantised as a page is; returns its report."""
    wpjobs.write_png(out, svg_text)
    return quantise_page(out)


def quantise_loose(job):
    """Makes the picture job `job` (wp.jobs.picture), whose picture is shipped
    as a file of its own, quantise it too."""
    job.key = wpjobs.digest(job.key, "quantised", identity())
    job.step, job.reports = write_quantised_png, True
