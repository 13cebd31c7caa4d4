"""What the witch tells in the yard, and the bar that counts its tasks.

Each line is a picture a child who cannot read follows, with a few words
for the parent: the mess, how to clean it, what it leads to, and thanks.
"""

from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp import things as T
from wp.svg import Canvas, circle, ellipse, path, polygon, rrect, smooth, star

from clearing import clearing_tools as tools
from clearing import names as N
from clearing import clearing_yard as yard
from toolkit import toolkit

LINE_W, LINE_H = 540, 190


def box():
    """A speech bubble whose tail points down to the witch on the left."""
    c = Canvas(660, 250)
    c.fill(rrect(34, 20, 616, 214, 44), P.OUTLINE_COLOUR, 0.22)
    c.shape(path("M70,170 L14,236 L130,190 Z", (14, 170, 116, 66)), P.CREAM, light=False)
    c.shape(rrect(26, 10, 616, 210, 44), P.CREAM, light=False, depth=10)
    c.fill(path("M72,172 L22,228 L126,186 Z", (22, 172, 104, 56)), P.CREAM[0])
    for x, y in ((60, 40), (610, 40), (610, 190)):
        T.sparkle(c, x, y, 11)
    return c


def skip_button():
    c = Canvas(136, 76)

    def fast_forward(k, x, y, r):
        for dx in (-r * 0.45, r * 0.35):
            T.white_sign(k, polygon([(x + dx - r * 0.4, y - r * 0.5), (x + dx + r * 0.4, y),
                                     (x + dx - r * 0.4, y + r * 0.5)]))
    T.pill_button(c, 6, 6, 122, 62, P.ORANGE, "Skip", 22, fast_forward)
    return c


def _fly(c, x, y):
    c.raw('<g opacity="0.9">')
    c.shape(ellipse(x - 6, y - 6, 7, 5, -30), P.WHITE, outline=3, light=False, shade=False)
    c.shape(ellipse(x + 6, y - 6, 7, 5, 30), P.WHITE, outline=3, light=False, shade=False)
    c.shape(circle(x, y, 5), P.DARK, outline=0, light=False, shade=False)
    c.raw("</g>")
    c.curve(f"M{x - 30},{y + 10} q10,-12 18,-2 t16,-4", width=2.5)


def line_mess():
    """Line 1: the yard is a mess."""
    c = Canvas(LINE_W, LINE_H)
    c.embed(yard.leaf_pile(), 110, 120, 0.9)
    c.embed(yard.trash(3), 230, 112, 0.9)
    c.embed(yard.trash(2), 320, 118, 0.8)
    c.embed(yard.mud(2), 430, 132, 0.7)
    c.embed(yard.trash(1), 420, 70, 0.55)
    _fly(c, 170, 50)
    _fly(c, 380, 30)
    c.text(LINE_W / 2, 180, "What a mess!", 30)
    return c


def line_how():
    """Line 2: tap a mess and its tool comes; drag the tool onto it."""
    c = Canvas(LINE_W, LINE_H)
    # The leaf and the hand that taps it stand clear of the caption below.
    c.embed(yard.leaf(1), 90, 68, 1.3)
    c.embed(toolkit.tap_hand(False), 110, 104, 0.7)
    c.shape(T.arrow_shape(200, 90, 60, 40), P.YELLOW, outline=4)
    c.embed(tools.rake(), 320, 90, 0.7)
    c.shape(T.arrow_shape(446, 90, 50, 36), P.YELLOW, outline=4)
    c.embed(yard.leaf_pile(), 502, 96, 0.5)
    T.sparkle(c, 522, 56, 12)
    c.text(LINE_W / 2, 180, "Tap a mess, use the tool", 26)
    return c


def line_magic():
    """Line 3: six jobs, a star on the bar for each, and the yard is lovely."""
    c = Canvas(LINE_W, LINE_H)
    for i in range(6):
        x = 50 + (i % 3) * 52
        y = 62 + (i // 3) * 54
        c.shape(star(x, y, 24, 11), P.YELLOW, outline=4, depth=3)
    c.shape(T.arrow_shape(250, 90, 60, 40), P.YELLOW, outline=4)
    c.embed(yard.tree(), 380, 88, 0.42)
    c.embed(yard.cherries(), 460, 120, 0.9)
    for x, y, r in ((330, 30, 12), (470, 40, 14), (500, 130, 10)):
        T.sparkle(c, x, y, r)
    c.text(LINE_W / 2, 180, "Six stars, a lovely yard!", 28)
    return c


def line_thanks():
    """The closing line: the yard is lovely, thank you."""
    c = Canvas(LINE_W, LINE_H)
    heart = smooth([(270, 150), (200, 90), (206, 40), (246, 28), (270, 56), (294, 28), (334, 40), (340, 90)])
    c.shape(heart, P.PINK, depth=10)
    for x, y, r in ((150, 60, 16), (390, 50, 14), (420, 120, 12), (120, 128, 10)):
        T.sparkle(c, x, y, r)
    c.embed(yard.cherries(), 470, 80, 1.0)
    c.embed(yard.cherries(), 70, 90, 1.0)
    c.text(LINE_W / 2, 184, "Thank you!", 32)
    return c


BAR_W, BAR_H = 214, 62
SLOT = (45, BAR_H - 27)  # where the count picture sits (the room puts it at (45, 27), y up)


def bar():
    c = Canvas(BAR_W, BAR_H)
    c.shape(rrect(4, 6, BAR_W - 8, BAR_H - 12, (BAR_H - 12) / 2), P.PURPLE, depth=6)
    c.shape(circle(*SLOT, 24), P.CREAM, outline=5, light=False)
    c.text(112, BAR_H / 2 + 12, "/ 6", 30, colour=P.CREAM[0])
    c.shape(star(172, BAR_H / 2 + 1, 19, 8.5), P.YELLOW, outline=4)
    return c


def count(n):
    c = Canvas(48, 48)
    c.text(24, 38, str(n), 36, colour=P.YELLOW[0] if n < 6 else P.GREEN[0], outline=7)
    return c


def big_star():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 16), "#FFF6C8", 0.7)
    c.fill(star(32, 32, 31, 7, 4), "#FFFFFF")
    c.fill(star(32, 32, 18, 5, 4, 45), "#FFF0A0")
    return c


def jobs(ctx):
    lines = (line_mess(), line_how(), line_magic())
    out = [wpjobs.picture(N.kYardDialogueBox, box()),
           wpjobs.picture(N.kYardSkipButton, skip_button()),
           wpjobs.picture(N.kYardClosingLine, line_thanks()),
           wpjobs.picture(N.kYardTaskBar, bar()),
           wpjobs.picture(N.kTaskBarStarPiece, big_star())]
    out += [wpjobs.picture(name, line) for name, line in zip(N.kYardOpeningLines, lines)]
    out += [wpjobs.picture(name, count(n)) for n, name in enumerate(N.kYardTaskCounts)]
    # Restarted every 1.6 s on the bar: a couple of big stars twinkle there.
    out.append(particles.effect(
        N.kTaskBarStar, N.kTaskBarStarPiece, maxParticles=8, emissionRate=12, duration=0.4,
        life=0.9, lifeVariance=0.2, speed=24, speedVariance=10, angleVariance=180, startSize=46,
        startSizeVariance=14, endSize=8, startSpin=0, endSpin=120, endSpinVariance=60,
        positionVarianceX=70, positionVarianceY=14, endColorRed=1.0, endColorGreen=0.95, endColorBlue=0.7,
        endColorAlpha=0.0, blend="additive"))
    return out
