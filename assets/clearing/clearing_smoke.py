"""The puff of smoke a spell in the yard and a wish met at the party show:
one animation ("yanwu") of four puffs that swell and fade.

Its one picture stays loose, off the yard's atlas pages: the party shows
the smoke too, and would otherwise hold a whole page of the yard for it.
"""

from wp import jobs as wpjobs
from wp import rig
from wp.svg import Canvas, circle, smooth

from clearing import names as N

ATLAS = None

SMOKE = ("#E9E6F0", "#CFCADB", "#FFFFFF")


def puff():
    c = Canvas(110, 96)
    c.shape(smooth([(14, 70), (10, 44), (30, 22), (56, 12), (84, 22), (100, 46), (96, 72), (70, 86), (40, 86)]),
            SMOKE, outline=5, depth=8)
    for x, y, r in ((40, 40, 12), (70, 52, 9)):
        c.fill(circle(x, y, r), SMOKE[2], 0.8)
    return c


def smoke():
    bones = [rig.bone("yan"),
             rig.bone("yan1", -40, 10, parent="yan", z=1, pictures=[(N.kSmokePuff, 0.5, 0.5)]),
             rig.bone("yan2", 40, 20, parent="yan", z=2, pictures=[(N.kSmokePuff, 0.5, 0.5)]),
             rig.bone("yan3", 0, 50, parent="yan", z=3, pictures=[(N.kSmokePuff, 0.5, 0.5)]),
             rig.bone("yan4", 0, 0, parent="yan", z=4, pictures=[(N.kSmokePuff, 0.5, 0.5)])]

    def burst(dx, dy, delay):
        hidden = [(0, {"scaleX": 0.1, "scaleY": 0.1, "opacity": 0, "easing": "step"})] if delay else []
        return hidden + [(delay, {"scaleX": 0.2, "scaleY": 0.2, "easing": "easeOut"}),
                (delay + 10, {"scaleX": 1.4, "scaleY": 1.3, "x": dx, "y": dy, "easing": "easeIn"}),
                (40, {"scaleX": 1.8, "scaleY": 1.6, "x": dx * 1.4, "y": dy * 1.6 + 20, "opacity": 0})]
    move = rig.movement("yanwu", 40, {"yan1": burst(-70, 20, 0), "yan2": burst(70, 30, 2),
                                      "yan3": burst(0, 90, 4), "yan4": burst(0, 10, 1)})
    return rig.armature(N.kSmoke, bones, [move])


def jobs(ctx):
    return [wpjobs.picture(N.kSmokePuff, puff()), smoke()]
