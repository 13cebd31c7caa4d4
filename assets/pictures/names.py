"""Start-up: the splash and the loading picture."""

from wp.names import picture

kSplashPicture = picture("Default.png")
kLoadingPicture = picture("loading.png")
# The bars around the game's view where a screen's shape is not the game's:
# a tile of night sky, repeated.
kBarTile = picture("bars.png")
