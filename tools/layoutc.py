#!/usr/bin/env python3
"""Compiles a layout source (.layout, indented text) into a shipped .csb file.

    python3 tools/layoutc.py SOURCE.layout OUTPUT.csb

The formats are described in docs/formats.md. On a fault the compiler prints
"SOURCE:LINE: problem", writes nothing and exits with status 1.
"""

import math
import os
import shlex
import struct
import sys

MAGIC = b"WPLY"
VERSION = 1
MAX_STRINGS = 65536
MAX_NODES = 65536
MAX_DEPTH = 64
MAX_COORD = 100000.0
MAX_SCALE = 1000.0
INDENT = 2

CLASSES = {"node": 0, "sprite": 1}
DEFAULT_ANCHOR = {"node": (0.0, 0.0), "sprite": (0.5, 0.5)}
FIELDS = ("tag", "pos", "anchor", "size", "scale", "rotation", "flip", "visible",
          "opacity", "color", "z", "picture")
NODE_RECORD = struct.Struct("<BBBB BBBB IIii 9f I")


class LayoutError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line


class Node:
    def __init__(self, kind, name, line):
        self.kind = kind
        self.name = name
        self.line = line
        self.tag = -1
        self.pos = (0.0, 0.0)
        self.anchor = DEFAULT_ANCHOR[kind]
        self.size = (0.0, 0.0)
        self.scale = (1.0, 1.0)
        self.rotation = 0.0
        self.flip_x = False
        self.flip_y = False
        self.visible = True
        self.opacity = 255
        self.color = (255, 255, 255)
        self.z = 0
        self.picture = ""
        self.children = []


def parse_number(line, field, text, limit):
    try:
        value = float(text)
    except ValueError:
        raise LayoutError(line, f"{field}: '{text}' is not a number") from None
    if not math.isfinite(value) or abs(value) > limit:
        raise LayoutError(line, f"{field}: {text} is out of range (at most {limit:g})")
    return value


def parse_int(line, field, text, low, high):
    try:
        value = int(text, 10)
    except ValueError:
        raise LayoutError(line, f"{field}: '{text}' is not a whole number") from None
    if not low <= value <= high:
        raise LayoutError(line, f"{field}: {value} is out of range ({low} to {high})")
    return value


def parse_pair(line, field, text, limit):
    parts = text.split(",")
    if len(parts) != 2:
        raise LayoutError(line, f"{field}: expected two numbers X,Y, got '{text}'")
    return tuple(parse_number(line, field, p, limit) for p in parts)


def parse_bool(line, field, text):
    if text not in ("true", "false"):
        raise LayoutError(line, f"{field}: expected true or false, got '{text}'")
    return text == "true"


def apply_field(node, line, field, text):
    if field == "tag":
        node.tag = parse_int(line, field, text, -2**31, 2**31 - 1)
    elif field == "pos":
        node.pos = parse_pair(line, field, text, MAX_COORD)
    elif field == "anchor":
        node.anchor = parse_pair(line, field, text, MAX_COORD)
    elif field == "size":
        if node.kind == "sprite":
            raise LayoutError(line, "size: a sprite takes its picture's size")
        node.size = parse_pair(line, field, text, MAX_COORD)
        if min(node.size) < 0:
            raise LayoutError(line, "size: must not be negative")
    elif field == "scale":
        parts = text.split(",")
        if len(parts) == 1:
            s = parse_number(line, field, parts[0], MAX_SCALE)
            node.scale = (s, s)
        else:
            node.scale = parse_pair(line, field, text, MAX_SCALE)
    elif field == "rotation":
        node.rotation = parse_number(line, field, text, MAX_COORD)
    elif field == "flip":
        if node.kind != "sprite":
            raise LayoutError(line, "flip: only a sprite can be flipped")
        if text not in ("x", "y", "xy"):
            raise LayoutError(line, f"flip: expected x, y or xy, got '{text}'")
        node.flip_x = "x" in text
        node.flip_y = "y" in text
    elif field == "visible":
        node.visible = parse_bool(line, field, text)
    elif field == "opacity":
        node.opacity = parse_int(line, field, text, 0, 255)
    elif field == "color":
        parts = text.split(",")
        if len(parts) != 3:
            raise LayoutError(line, f"color: expected R,G,B, got '{text}'")
        node.color = tuple(parse_int(line, field, p, 0, 255) for p in parts)
    elif field == "z":
        node.z = parse_int(line, field, text, -2**31, 2**31 - 1)
    elif field == "picture":
        if node.kind != "sprite":
            raise LayoutError(line, "picture: only a sprite shows a picture")
        if not text or "\0" in text:
            raise LayoutError(line, "picture: empty or invalid name")
        node.picture = text


def parse_line(number, text):
    try:
        words = shlex.split(text, comments=False, posix=True)
    except ValueError as e:
        raise LayoutError(number, f"cannot read the line: {e}") from None
    if len(words) < 2:
        raise LayoutError(number, "expected CLASS NAME [field=value ...]")
    kind, name = words[0], words[1]
    if kind not in CLASSES:
        raise LayoutError(number, f"unknown class '{kind}' (known: {', '.join(CLASSES)})")
    if "\0" in name or len(name.encode("utf-8")) > 65535:
        raise LayoutError(number, "invalid name")
    node = Node(kind, name, number)
    seen = set()
    for word in words[2:]:
        field, sep, value = word.partition("=")
        if not sep:
            raise LayoutError(number, f"expected field=value, got '{word}'")
        if field not in FIELDS:
            raise LayoutError(number, f"unknown field '{field}'")
        if field in seen:
            raise LayoutError(number, f"field '{field}' given twice")
        seen.add(field)
        apply_field(node, number, field, value)
    if kind == "sprite" and not node.picture:
        raise LayoutError(number, "a sprite needs picture=FILE")
    return node


def parse_source(text):
    root = None
    stack = []  # nodes from the root down to the last node read
    count = 0
    for number, raw in enumerate(text.splitlines(), start=1):
        stripped = raw.strip()
        if not stripped or stripped.startswith("#"):
            continue
        leading = raw[: len(raw) - len(raw.lstrip())]
        if "\t" in leading:
            raise LayoutError(number, "indent with spaces, not tabs")
        if len(leading) % INDENT:
            raise LayoutError(number, f"indent by multiples of {INDENT} spaces")
        level = len(leading) // INDENT
        node = parse_line(number, stripped)
        if root is None:
            if level != 0:
                raise LayoutError(number, "the first node (the root) must not be indented")
            root = node
            stack = [node]
        else:
            if level == 0:
                raise LayoutError(number, "a layout has one root; indent this node")
            if level > len(stack):
                raise LayoutError(number, "indented more than one level below the node above")
            if level >= MAX_DEPTH:
                raise LayoutError(number, f"nested deeper than {MAX_DEPTH} levels")
            del stack[level:]
            stack[-1].children.append(node)
            stack.append(node)
        count += 1
        if count > MAX_NODES:
            raise LayoutError(number, f"more than {MAX_NODES} nodes")
    if root is None:
        raise LayoutError(0, "no nodes")
    return root


def encode(root):
    strings = [""]
    index = {"": 0}

    def string_id(text):
        if text not in index:
            if len(strings) >= MAX_STRINGS:
                raise LayoutError(0, f"more than {MAX_STRINGS} distinct names")
            index[text] = len(strings)
            strings.append(text)
        return index[text]

    records = []

    def walk(node):
        flags = (1 if node.visible else 0) | (2 if node.flip_x else 0) | (4 if node.flip_y else 0)
        records.append(NODE_RECORD.pack(
            CLASSES[node.kind], flags, node.opacity, 0, *node.color, 0,
            string_id(node.name), string_id(node.picture), node.tag, node.z,
            *node.pos, *node.anchor, *node.size, *node.scale, node.rotation,
            len(node.children)))
        for child in node.children:
            walk(child)

    walk(root)
    out = bytearray(MAGIC)
    out += struct.pack("<HHII", VERSION, 0, len(strings), len(records))
    for s in strings:
        data = s.encode("utf-8")
        out += struct.pack("<H", len(data)) + data
    for r in records:
        out += r
    return bytes(out)


def main(argv):
    if len(argv) != 3:
        print("usage: layoutc.py SOURCE.layout OUTPUT.csb", file=sys.stderr)
        return 2
    source, output = argv[1], argv[2]
    try:
        with open(source, encoding="utf-8") as f:
            text = f.read()
        data = encode(parse_source(text))
    except OSError as e:
        print(f"{source}: cannot read: {e.strerror}", file=sys.stderr)
        return 1
    except UnicodeDecodeError:
        print(f"{source}: not UTF-8 text", file=sys.stderr)
        return 1
    except LayoutError as e:
        print(f"{source}:{e.line}: {e}", file=sys.stderr)
        return 1
    # Write beside the output and rename, so a failed write never leaves a
    # half-written layout in place of the previous one.
    temporary = output + ".tmp"
    try:
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, output)
    except OSError as e:
        print(f"{output}: cannot write: {e.strerror}", file=sys.stderr)
        if os.path.exists(temporary):
            os.remove(temporary)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
