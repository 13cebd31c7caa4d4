"""Skeletal animation files: a rig of bones with pictures, and its movements.

Sources describe bones in the armature's own space (y up, degrees
clockwise) and movements as key frames per bone; `armature` writes the
".ExportJson" text the engine loads.
"""

import json

from wp import jobs as wpjobs


def bone(name, x=0, y=0, parent=None, z=0, pictures=(), rotation=0, scale=1.0, display=0):
    """`pictures` is a list of (picture, anchorX, anchorY) displays."""
    b = {"name": name, "x": round(x, 2), "y": round(y, 2), "z": z}
    if parent:
        b["parent"] = parent
    if rotation:
        b["rotation"] = rotation
    if scale != 1.0:
        b["scaleX"] = b["scaleY"] = scale
    b["displays"] = [{"picture": p, "anchorX": round(ax, 4), "anchorY": round(ay, 4)} for p, ax, ay in pictures]
    if pictures:
        b["display"] = display
    return b


def movement(name, duration, keys, loop=False):
    """`keys` maps a bone name to [(frame, {field: value})]."""
    return {"name": name, "duration": duration, "loop": loop,
            "bones": {b: [dict(frame=f, **fields) for f, fields in frames] for b, frames in keys.items()}}


def armature(name, bones, movements, frame_rate=24):
    doc = {"format": "witchparty-armature", "version": 1, "name": name, "frameRate": frame_rate,
           "bones": bones, "movements": movements}
    return wpjobs.text_file(name + ".ExportJson", json.dumps(doc, indent=1) + "\n", kind="rig")
