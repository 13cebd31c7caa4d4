"""The game's icon on the desktop: in the applications menu (each size of
the desktop's icon theme, installed from here) and on the game's window."""

from wp.names import picture

_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
_WINDOW_SIZE = 128


def _icon(size):
    return picture(f"tubiao{size}_zhuomian.png")


kWindowIcon = _icon(_WINDOW_SIZE)
kDesktopIcons = [kWindowIcon if size == _WINDOW_SIZE else _icon(size) for size in _SIZES]
