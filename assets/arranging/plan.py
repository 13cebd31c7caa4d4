"""Where everything of the party room stands, and the tags its code reads.

Coordinates are layout points on the 1024 x 768 canvas, y up. Every place
of a decoration group is one block of consecutive tags: the default (the
block's base), its variants, and the placement spot. The room's code holds
the same tags (rooms/arranging/DecorationGroups.cpp); the asset check reads
the built layouts against them.
"""

SEATS = (262, 512, 762)      # x of the three places at the table, left to right
TABLE_TOP = 300              # y of the middle of the table top (from 270 to 330)
ROOM_DROP = 123              # the table layout settles this far once decorating is done


class Group:
    """One kind of decoration: per place (x, y) a block of tags from `base`."""

    def __init__(self, name, layout, places, bases, spots, entries, variant, item, strip):
        self.name = name
        self.layout = layout          # "scenery" or "table"
        self.places = places
        self.bases = bases
        self.spots = spots
        self.entries = entries        # variants in the rack, the default first
        self.variant = variant        # node name pattern of the first place's variants
        self.item = item              # rack picture pattern
        self.strip = strip            # category strip picture

    def blocks(self):
        """(place, base, spot) of each place."""
        return list(zip(self.places, self.bases, self.spots))

    def node_name(self, n, block):
        """The name of variant n (from 1) at place `block` (from 0)."""
        name = self.variant % n
        return name if block == 0 else f"{name}_{block + 1}"


def _seats(dx, y):
    return tuple((x + dx, y) for x in SEATS)


GROUPS = [
    Group("hua", "scenery", ((966, 236), (640, 398)), (524, 531), (530, 537), 6,
          "hua%d_buzhi", "_hua%d_buzhi.png", "_hua_buzhi.png"),
    Group("daozi", "table", _seats(74, TABLE_TOP - 24), (570, 577, 584), (576, 583, 590), 6,
          "daozi%d_buzhi", "_daozi%d_buzhi.png", "_daozi_buzhi.png"),
    Group("chazi", "table", _seats(-78, TABLE_TOP - 24), (592, 599, 606), (598, 605, 612), 6,
          "chazi%d_buzhi", "_chazi%d_buzhi.png", "_chazi_buzhi.png"),
    Group("shaozi", "table", _seats(102, TABLE_TOP - 24), (614, 621, 628), (620, 627, 634), 6,
          "shaozi%d_buzhi", "_shaozi%d_buzhi.png", "_shaozi_buzhi.png"),
    Group("cafeibei", "table", _seats(-40, TABLE_TOP + 18), (658, 665, 672), (664, 671, 678), 6,
          "kafeibei%d_buzhi", "_kafeibei%d_buzhi.png", "_cafeibei_buzhi.png"),
    Group("panzi", "table", _seats(0, TABLE_TOP - 4), (636, 643, 650), (642, 649, 656), 6,
          "panzi%d_buzhi", "_panzi%d_buzhi.png", "_panzi_buzhi.png"),
    Group("gaojiaobei", "table", _seats(44, TABLE_TOP + 22), (680, 685, 690), (684, 689, 694), 4,
          "gaojiaobei%d_buzhi", "_gaojiaobei%d_buzhi.png", "_gaojiaobei_buzhi.png"),
    Group("zhuobu", "table", ((512, 150),), (563,), (569,), 6,
          "zhuobu%d_buzhi", "_zhuobu%d_buzhi.png", "_zhuobu_buzhi.png"),
    Group("yizi", "table", _seats(0, 240), (539, 546, 553), (545, 552, 559), 6,
          "yizi%d_buzhi", "_yizi%d_buzhi.png", "_yizi_buzhi.png"),
    Group("shu", "scenery", ((872, 330),), (487,), (485,), 6,
          "shu%d", "_shu%d_buzhi.png", "_shu_buzhi.png"),
    Group("guanmu", "scenery", ((360, 330), (640, 330)), (508, 515), (514, 521), 6,
          "guanmu%d_buzhi", "_guanmu%d_buzhi.png", "_guanmucong_buzhi.png"),
]

BY_NAME = {g.name: g for g in GROUPS}

# Scenery. Nothing a finger must reach stands left of the rack (x < RACK_W).
CLOUDS = ((478, "yun1_buzhi", (300, 636)), (477, "yun2_buzhi", (800, 596)))

# The table.
TABLE = (512, 150)  # where its legs stand

# The rack's area in the table layout: where the rack stands once the room has settled.
RACK_W, RACK_H = 232, 620
ROOM_AREA = (RACK_W / 2, 384 + ROOM_DROP)

# The guests' speech bubbles (slot 0, 1, 2), above their heads.
BUBBLES = ((844, (SEATS[0] + 96, 616)), (823, (SEATS[1] + 96, 630)), (830, (SEATS[2] + 104, 640)))

# The category bar: its list area, the piano and the party's food slots.
BAR_LIST = (60, 14, 904, 136)  # x, y, width, height
PIANO = (92, 86)
FOOD_X = (262, 410, 560, 708, 872)
FOOD_Y = 80
