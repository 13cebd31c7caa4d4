"""The shared palette and line rules of the art direction (docs/art.md)."""

OUTLINE_COLOUR = "#3B2340"
OUTLINE = 6.0        # pictures drawn for the 1024 x 768 canvas
OUTLINE_SMALL = 4.0  # particles, badges, confetti
FONT = "Comfortaa"

# (base, shade, highlight)
PURPLE = ("#8E5BD6", "#6A3FA8", "#B58CF0")
PINK = ("#FF8FB8", "#E0668F", "#FFC2D8")
ORANGE = ("#FF9F43", "#E07B1F", "#FFC98A")
YELLOW = ("#FFD84D", "#E8B52A", "#FFF0A0")
GREEN = ("#7CCB5A", "#58A23D", "#B4E89A")
BLUE = ("#5BC0EB", "#3A96C4", "#A6E0F7")
RED = ("#F25C54", "#C93F3A", "#FF9A93")
BROWN = ("#B07A4F", "#8A5A35", "#D6A77C")
SKIN = ("#FFD9B8", "#F2B48C", "#FFEBDA")
CREAM = ("#FFF6E0", "#F0DDB0", "#FFFFFF")
NIGHT = ("#463F8A", "#2E2A5C", "#6C63B8")
GREY = ("#C9CED6", "#9AA1AD", "#EEF1F5")
WHITE = ("#FFFFFF", "#E6E9F0", "#FFFFFF")
DARK = (OUTLINE_COLOUR, OUTLINE_COLOUR, "#5A3A60")

ALL = [PURPLE, PINK, ORANGE, YELLOW, GREEN, BLUE, RED, BROWN]

# Foods and kitchen (docs/art.md, "The kitchen")
SPONGE = ("#F6C76A", "#DDA24A", "#FFE4A8")     # baked cake, cookies
MOCHA = ("#C58B62", "#A06744", "#E6BC98")      # mocha cream
CHOCOLATE = ("#7A4A2E", "#59331F", "#9E6A4A")
BUTTER = ("#FFE680", "#F0CB4A", "#FFF4BF")
EGG = ("#FFF2DE", "#EED6B4", "#FFFFFF")
MILK = ("#FFFFFF", "#E4E8F0", "#FFFFFF")
STEEL = ("#D5DBE3", "#A9B2BF", "#F4F7FA")     # bowls, pots, trays
TILE = ("#FFFDF5", "#EDE4CF", "#FFFFFF")      # wall tiles
