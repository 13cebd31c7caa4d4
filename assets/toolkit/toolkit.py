"""Pictures of the toolkit: guidance hands and arrow, the menu buttons, the
photo frame, the list's tick and reward badge, and the star burst."""

from toolkit import names as N
from wp import jobs as wpjobs
from wp import palette as P
from wp import particles
from wp import things as T
from wp.svg import Canvas, circle, ellipse, polygon, rrect, smooth, star


def _hand(c, finger_len, pressed=False):
    """A hand with the index finger pointing up, fingertip at (50, 10)."""
    top = 10 + (60 - finger_len)
    c.shape(rrect(38, top, 24, finger_len + 40, 12), P.SKIN, light=False, depth=4)
    c.shape(smooth([(22, 64), (40, 56), (64, 58), (80, 70), (82, 100), (70, 120), (36, 122), (20, 104)]),
            P.SKIN, light=False, depth=6)
    for y in (74, 90):
        c.curve(f"M62,{y} q10,2 14,-2", width=4)
    c.shape(ellipse(28, 84, 9, 14, 30), P.SKIN, light=False, depth=3)
    c.shape(rrect(30, 112, 46, 18, 8), P.BLUE, light=False, depth=4)
    if pressed:
        for a in (-40, 0, 40):
            c.group(f"rotate({a} 50 {top - 2})", lambda k: k.line([(50, top - 8), (50, top - 18)], width=5))


def pointing_hand():
    # Fingertip at the top left: the game mirrors it so the tip leads the way.
    c = Canvas(132, 140)
    c.group("translate(8 6) rotate(-40 55 70)", lambda k: _hand(k, 60))
    return c


def tap_hand(pressed):
    c = Canvas(100, 136 if not pressed else 126)
    c.group(f"translate(0 {-4 if pressed else 2})", lambda k: _hand(k, 40 if pressed else 60, pressed))
    return c


def guide_arrow():
    c = Canvas(130, 80)
    c.shape(T.arrow_shape(64, 40, 116, 66), P.YELLOW, depth=6)
    return c


def _icon_home(c, x, y, r):
    T.white_sign(c, polygon([(x - r * 0.6, y - r * 0.02), (x, y - r * 0.6), (x + r * 0.6, y - r * 0.02),
                             (x + r * 0.42, y - r * 0.02), (x + r * 0.42, y + r * 0.52), (x - r * 0.42, y + r * 0.52),
                             (x - r * 0.42, y - r * 0.02)]))


def _icon_star(c, x, y, r):
    T.white_sign(c, star(x, y + r * 0.05, r * 0.62, r * 0.28))


def _icon_camera(c, x, y, r):
    T.white_sign(c, rrect(x - r * 0.62, y - r * 0.34, r * 1.24, r * 0.86, r * 0.16))
    c.shape(circle(x, y + r * 0.1, r * 0.28), P.BLUE, outline=5, light=False)
    c.shape(rrect(x - r * 0.24, y - r * 0.54, r * 0.48, r * 0.24, r * 0.08), P.WHITE, outline=4, light=False)


def _icon_refresh(c, x, y, r):
    d = f"M{x + r * 0.48},{y - r * 0.2} A{r * 0.5},{r * 0.5} 0 1 0 {x + r * 0.44},{y + r * 0.24}"
    c.curve(d, width=r * 0.34)
    c.curve(d, width=r * 0.18, colour="#FFFFFF")
    T.white_sign(c, polygon([(x + r * 0.26, y - r * 0.3), (x + r * 0.7, y - r * 0.52), (x + r * 0.64, y - r * 0.04)]))


def _speaker(c, x, y, r):
    T.white_sign(c, polygon([(x - r * 0.6, y - r * 0.2), (x - r * 0.32, y - r * 0.2), (x, y - r * 0.5),
                             (x, y + r * 0.5), (x - r * 0.32, y + r * 0.2), (x - r * 0.6, y + r * 0.2)]))


def _icon_sound_on(c, x, y, r):
    _speaker(c, x - r * 0.1, y, r)
    for k in (0.3, 0.55):
        d = f"M{x + r * k},{y - r * k} Q{x + r * (k + 0.2)},{y} {x + r * k},{y + r * k}"
        c.curve(d, width=r * 0.2)
        c.curve(d, width=r * 0.1, colour="#FFFFFF")


def _icon_sound_off(c, x, y, r):
    _speaker(c, x - r * 0.2, y, r)
    T.cross(c, x + r * 0.45, y, r * 0.6)


def _icon_menu(c, x, y, r):
    for dy in (-0.34, 0, 0.34):
        T.white_sign(c, rrect(x - r * 0.5, y + dy * r - r * 0.1, r, r * 0.2, r * 0.1))


def _icon_fold(c, x, y, r):
    pts = [(x - r * 0.45, y + r * 0.2), (x, y - r * 0.25), (x + r * 0.45, y + r * 0.2)]
    c.line(pts, width=r * 0.42)
    c.line(pts, width=r * 0.24, colour="#FFFFFF")


def _icon_back(c, x, y, r):
    T.white_sign(c, T.arrow_shape(x, y, r * 1.3, r * 1.0, 180))


MENU = {  # picture -> (colours, sign)
    N.kMenuHome: (P.BLUE, _icon_home),
    N.kMenuStar: (P.YELLOW, _icon_star),
    N.kMenuPhoto: (P.PINK, _icon_camera),
    N.kMenuRefresh: (P.GREEN, _icon_refresh),
    N.kMenuSoundOn: (P.ORANGE, _icon_sound_on),
    N.kMenuSoundOff: (P.GREY, _icon_sound_off),
    N.kMenuToggle: (P.PURPLE, _icon_menu),
    N.kMenuToggleOpen: (P.PURPLE, _icon_fold),
    N.kMenuBack: (P.RED, _icon_back),
}


def menu_button(colours, sign, size=100):
    c = Canvas(size, size)
    k = size / 100
    T.round_button(c, 48 * k, 48 * k, 42 * k, colours, sign)
    return c


# --- the photo frame ----------------------------------------------------------------

def photo_backdrop():
    c = Canvas(1024, 768)
    T.sky(c, P.PURPLE[0], P.PINK[0])
    T.twinkles(c, 90, 12, (0, 0, 1024, 768), colour="#FFF0A0", size=(5, 14))
    return c


def white_pixel():
    c = Canvas(1, 1)
    c.raw('<rect width="1" height="1" fill="#FFFFFF"/>')
    return c


def _icon_mail(c, x, y, r):
    T.white_sign(c, rrect(x - r * 0.62, y - r * 0.42, r * 1.24, r * 0.84, r * 0.12))
    c.line([(x - r * 0.56, y - r * 0.34), (x, y + r * 0.08), (x + r * 0.56, y - r * 0.34)], width=5)


def _icon_share(c, x, y, r):
    pts = [(x + r * 0.4, y - r * 0.42), (x - r * 0.42, y), (x + r * 0.4, y + r * 0.42)]
    c.line(pts, width=r * 0.16)
    for px, py in pts:
        c.shape(circle(px, py, r * 0.2), P.WHITE, outline=5, light=False)


def _icon_save(c, x, y, r):
    # A little picture (hill and sun) with an arrow down into it: keep the photo.
    T.white_sign(c, rrect(x - r * 0.6, y - r * 0.3, r * 1.2, r * 0.86, r * 0.12))
    c.shape(polygon([(x - r * 0.5, y + r * 0.46), (x - r * 0.1, y + r * 0.06), (x + r * 0.5, y + r * 0.46)]),
            P.GREEN, outline=4, light=False, shade=False)
    c.shape(circle(x + r * 0.3, y - r * 0.06, r * 0.12), P.YELLOW, outline=3, light=False, shade=False)
    T.white_sign(c, T.arrow_shape(x, y - r * 0.5, r * 0.7, r * 0.6, 90))


def tick_badge():
    c = Canvas(48, 48)
    c.shape(circle(24, 24, 20), P.GREEN, outline=P.OUTLINE_SMALL, depth=3)
    T.tick(c, 24, 24, 14)
    return c


def free_badge():
    c = Canvas(110, 64)
    c.shape(rrect(6, 8, 98, 48, 24), P.RED, outline=P.OUTLINE_SMALL, depth=5)
    c.shape(circle(30, 32, 16), P.WHITE, outline=3, light=False)
    c.shape(polygon([(25, 23), (39, 32), (25, 41)]), P.RED, outline=0, shade=False, light=False)
    c.text(72, 40, "Free", 22, outline=4)
    return c


def star_particle():
    c = Canvas(40, 40)
    c.shape(star(20, 21, 17, 8), P.YELLOW, outline=P.OUTLINE_SMALL * 0.75, depth=3)
    return c


def jobs(ctx):
    out = [wpjobs.picture(N.kSlidingHand, pointing_hand()),
           wpjobs.picture(N.kTapHandUp, tap_hand(False)),
           wpjobs.picture(N.kTapHandDown, tap_hand(True)),
           wpjobs.picture(N.kArrow, guide_arrow()),
           wpjobs.picture(N.kPhotoBackground, photo_backdrop()),
           wpjobs.picture(N.kPhotoPanel, white_pixel()),
           # centred 30 points in from the window's corner: small enough to lie wholly inside
           wpjobs.picture(N.kPhotoClose, menu_button(P.RED, T.cross, size=60)),
           wpjobs.picture(N.kPhotoEmail, menu_button(P.BLUE, _icon_mail)),
           wpjobs.picture(N.kPhotoShare, menu_button(P.PURPLE, _icon_share)),
           wpjobs.picture(N.kPhotoSave, menu_button(P.GREEN, _icon_save)),
           wpjobs.picture(N.kTick, tick_badge()),
           wpjobs.picture(N.kRewardBadge, free_badge()),
           wpjobs.picture(N.kStarPiece, star_particle())]
    out += [wpjobs.picture(name, menu_button(*look)) for name, look in MENU.items()]
    out.append(particles.effect(
        N.kStarBurst, N.kStarPiece, maxParticles=40, emissionRate=400, duration=0.1,
        life=0.9, lifeVariance=0.3, speed=260, speedVariance=80, angle=90, angleVariance=180,
        gravityY=-240, startSize=34, startSizeVariance=10, endSize=10, startSpin=0, endSpin=360,
        endSpinVariance=180, endColorRed=1.0, endColorGreen=1.0, endColorBlue=1.0, endColorAlpha=0.0))
    return out
