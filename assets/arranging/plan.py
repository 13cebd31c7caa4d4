"""Where everything of the party room stands, and the tags its code reads.

Coordinates are layout points on the 1024 x 768 canvas, y up. Every place
of a decoration group is one block of consecutive tags: the default (the
block's base), its variants, and the placement spot. The room's code holds
the same tags (rooms/arranging/DecorationGroups.cpp); the asset check reads
the built layouts against them.
"""

from arranging import names as N

SEATS = (262, 512, 762)      # x of the three chairs (and guests) at the table, left to right
# x of the three place settings: the first stands in far enough for its cup
# and glass to show beside the open rack (x >= RACK_W), the last as far in.
SETTINGS = (307, 512, 717)
TABLE_TOP = 300              # y of the middle of the table top (from 270 to 330)
ROOM_DROP = 123              # the table layout settles this far once decorating is done


class Group:
    """One kind of decoration: per place (x, y) a block of tags from `base`,
    and its names (names.py): group node, strip picture, rack pictures,
    pictures in the room, spot picture, first place's variant nodes."""

    def __init__(self, names, layout, places, bases, spots):
        self.node, self.strip, self.items, self.pictures, self.spot, self.variants = names
        self.name = str(self.node)
        self.layout = layout          # "scenery" or "table"
        self.places = places
        self.bases = bases
        self.spots = spots
        self.entries = len(self.pictures)  # variants in the rack, the default first

    def blocks(self):
        """(place, base, spot) of each place."""
        return list(zip(self.places, self.bases, self.spots))

    def node_name(self, n, block):
        """The name of variant n (from 1) at place `block` (from 0)."""
        name = str(self.variants[n - 1])
        return name if block == 0 else f"{name}_{block + 1}"


def _seats(dx, y, xs=SEATS):
    return tuple((x + dx, y) for x in xs)


def _settings(dx, y):
    return _seats(dx, y, SETTINGS)


def _names(kind, plural):
    """A kind's names, in the order Group takes them."""
    get = lambda part: getattr(N, f"kParty{part}")  # noqa: E731
    return (get(kind + "Group"), get(kind + "Strip"), get(kind + "Items"), get(plural), get(kind + "Spot"),
            get(kind + "Nodes"))


GROUPS = [
    Group(_names("Flower", "Flowers"), "scenery", ((966, 236), (640, 362)),
          (524, 531), (530, 537)),
    Group(_names("Knife", "Knives"), "table", _settings(74, TABLE_TOP - 24),
          (570, 577, 584), (576, 583, 590)),
    Group(_names("Fork", "Forks"), "table", _settings(-78, TABLE_TOP - 24),
          (592, 599, 606), (598, 605, 612)),
    Group(_names("Spoon", "Spoons"), "table", _settings(102, TABLE_TOP - 24),
          (614, 621, 628), (620, 627, 634)),
    Group(_names("Cup", "Cups"), "table", _settings(-40, TABLE_TOP + 18),
          (658, 665, 672), (664, 671, 678)),
    Group(_names("Plate", "Plates"), "table", _settings(0, TABLE_TOP - 4),
          (636, 643, 650), (642, 649, 656)),
    Group(_names("Goblet", "Goblets"), "table", _settings(44, TABLE_TOP + 22),
          (680, 685, 690), (684, 689, 694)),
    Group(_names("Cloth", "Cloths"), "table", ((512, 150),), (563,), (569,)),
    Group(_names("Chair", "Chairs"), "table", _seats(0, 240),
          (539, 546, 553), (545, 552, 559)),
    Group(_names("Tree", "Trees"), "scenery", ((872, 330),), (487,), (485,)),
    Group(_names("Bush", "Bushes"), "scenery", ((360, 330), (640, 330)),
          (508, 515), (514, 521)),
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
