"""Where the yard's things stand: read from the yard's layout, so that
pictures drawn to line up with other nodes (the river under its clean
overlay, the lamp's bulbs under its lights) take the layout's places."""

import os

from wp import placing

HERE = os.path.dirname(os.path.abspath(__file__))
YARD = placing.Layout(os.path.join(HERE, "clearing.layout"))


def frame(name, w, h, layout=YARD):
    """The frame of the picture (w x h) that the sprite `name` shows."""
    n = layout.node(name)
    return placing.Frame(n.pos, w, h, n.anchor)
