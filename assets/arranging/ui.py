"""The party room's bar and rack: the category bar along the bottom, the
side rack with its close button, and the dark cover of the guided step."""

from wp import palette as P
from wp import things as T
from wp.svg import Canvas, circle, rrect

from arranging import names as N
from arranging import plan


def bar():
    c = Canvas(1000, 160)
    c.fill(rrect(10, 18, 984, 138, 40), P.OUTLINE_COLOUR, 0.25)
    c.shape(rrect(6, 8, 984, 138, 40), P.PURPLE, depth=10)
    c.shape(rrect(24, 22, 948, 110, 28), P.CREAM, light=False, depth=6)
    for x in (40, 956):
        T.sparkle(c, x, 30, 12)
    return c


def rack():
    """A tall wooden rack with pegs, on which the variants hang."""
    w, h = plan.RACK_W, plan.RACK_H
    c = Canvas(w, h)
    c.fill(rrect(8, 14, w - 12, h - 18, 30), P.OUTLINE_COLOUR, 0.25)
    c.shape(rrect(4, 6, w - 14, h - 16, 30), P.BROWN, depth=10)
    c.shape(rrect(20, 24, w - 46, h - 52, 20), P.CREAM, light=False, depth=6)
    for y in (40, h - 44):
        c.shape(circle(w / 2 - 5, y, 7), P.YELLOW, outline=3, light=False)
    return c


def close_button():
    c = Canvas(76, 76)
    T.round_button(c, 37, 36, 32, P.RED, lambda k, x, y, r: T.cross(k, x, y, r))
    return c


def dark_cover():
    """The room darkened but for a round window of light on the middle coffee
    cup, where the guided step points."""
    c = Canvas(1024, 768)
    cup = plan.BY_NAME["cafeibei"].places[1]
    x, y = cup[0], 768 - (cup[1] - plan.ROOM_DROP) - 28
    hole = f"M{x - 80},{y} a80,80 0 1 0 160,0 a80,80 0 1 0 -160,0 Z"
    c.raw(f'<path d="M0,0 H1024 V768 H0 Z {hole}" fill="{P.NIGHT[1]}" fill-opacity="0.62" fill-rule="evenodd"/>')
    c.raw(f'<circle cx="{x}" cy="{y}" r="80" fill="none" stroke="{P.YELLOW[0]}" stroke-width="6" '
          f'stroke-dasharray="14 12" stroke-linecap="round"/>')
    return c


def jobs_for(picture):
    return [picture(N.kPartyBar, bar()), picture(N.kPartyRack, rack()), picture(N.kPartyRackClose, close_button()),
            picture(N.kPartyDarkCover, dark_cover())]
