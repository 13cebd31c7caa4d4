"""Places from a layout source, for pictures that must line up with its nodes.

The layout is the one place where a screen's positions are written. A
picture that draws something at another node's place (a lamp's bulbs where
its light nodes sit, a river where its overlay lies) reads those places
from the layout instead of repeating the numbers.

Layout space has y growing upwards; pictures are drawn with y growing
downwards. `Frame` converts between the two for one sprite's picture.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

import layoutc  # noqa: E402


class Layout:
    """The nodes of one layout source, by name (the first of each name, depth first)."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            self.root = layoutc.parse_source(f.read())
        self._by_name = {}
        self._parent = {}
        self._walk(self.root, None)

    def _walk(self, node, parent):
        self._by_name.setdefault(node.name, node)
        self._parent[id(node)] = parent
        for child in node.children:
            self._walk(child, node)

    def node(self, name):
        try:
            return self._by_name[name]
        except KeyError:
            raise KeyError(f"the layout has no node named {name}") from None

    def pos(self, name):
        return self.node(name).pos

    def children(self, name):
        return self.node(name).children


class Frame:
    """A picture of `w` x `h` shown by a sprite at `pos` with `anchor`: maps
    points of the sprite's parent space (y up) into the picture (y down)."""

    def __init__(self, pos, w, h, anchor=(0.5, 0.5)):
        self.w, self.h = w, h
        self.left = pos[0] - anchor[0] * w
        self.bottom = pos[1] - anchor[1] * h

    def __call__(self, x, y):
        return x - self.left, self.h - (y - self.bottom)

    def local(self, x, y):
        """A point of the sprite's own space (origin bottom left, y up)."""
        return x, self.h - y
