"""Particle effect files: a property list of the emitter's settings."""

from wp import jobs as wpjobs


def _value(v):
    if isinstance(v, str):
        return f"<string>{v}</string>"
    if isinstance(v, int):
        return f"<integer>{v}</integer>"
    return f"<real>{v:g}</real>"


def plist(texture, **settings):
    rows = [f"  <key>format</key><string>witchparty-particles</string>",
            f"  <key>texture</key><string>{texture}</string>"]
    rows += [f"  <key>{k}</key>{_value(v)}" for k, v in settings.items()]
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            + "\n".join(rows) + "\n</dict>\n</plist>\n")


def effect(name, texture, **settings):
    """A job writing the particle file of `name` (a declared name, or a ".plist") with these settings."""
    return wpjobs.text_file(name, plist(texture, **settings), kind="particle")
