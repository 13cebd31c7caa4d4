"""The build's report of what the jobs that report found (the figures their
steps return: wp/quantise.py's check of the atlas pages and of the loose
shipped pictures), kept beside the stamps in REPORT_FOLDER: "palettes.json"
for the next build, "palettes.txt" to read."""

import json
import os

REPORT_FOLDER = "asset-pipeline"
_DATA, _TEXT = "palettes.json", "palettes.txt"


def folder_of(stamps):
    return os.path.join(os.path.dirname(os.path.abspath(stamps)), REPORT_FOLDER)


def load(folder):
    try:
        with open(os.path.join(folder, _DATA)) as f:
            data = json.load(f)
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}  # the files are made again, and report again


def _db(value):
    return f"{value:6.2f}" if value != float("inf") else "  same"


def text_of(reports):
    lines = [f"{'picture':<28} {'kept as':<8} {'full colour':>11} {'shipped':>9} {'PSNR dB':>7} {'alpha dB':>8} "
             f"{'banding':>8}"]
    for name in sorted(reports):
        r = reports[name]
        lines.append(f"{name:<28} {'palette' if r['quantised'] else 'full':<8} {r['full_size']:>11} {r['size']:>9} "
                     f"{_db(r['psnr']):>7} {_db(r['alpha_psnr']):>8} {r['banding']:>8.3f}")
    full = sum(r["full_size"] for r in reports.values())
    shipped = sum(r["size"] for r in reports.values())
    lines.append(f"{'all ' + str(len(reports)) + ' pictures':<28} {sum(r['quantised'] for r in reports.values()):>2} palette"
                 f" {full:>11} {shipped:>9}")
    lines.append("PSNR: colour as shown (premultiplied) and alpha, of the palette copy against the full-colour picture;"
                 " banding: per mille of the smooth neighbour pairs cut into steps (wp/quantise.py).")
    return "\n".join(lines) + "\n"


def write(folder, reports):
    """Writes the report when it has changed."""
    os.makedirs(folder, exist_ok=True)
    for name, text in ((_DATA, json.dumps(reports, indent=1, sort_keys=True) + "\n"), (_TEXT, text_of(reports))):
        path = os.path.join(folder, name)
        try:
            with open(path) as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path + ".part", "w") as f:
            f.write(text)
        os.replace(path + ".part", path)
