"""Start-up: the splash and the loading picture."""

from wp.names import page_picture, picture

kSplashPicture = picture("Default.png")
kLoadingPicture = picture("loading.png")
# The bars around the game's view where a screen's shape is not the game's:
# a tile of night sky, repeated.
kBarTile = picture("bars.png")
# The web page's picture asking to turn a portrait phone or tablet; the
# page shows it itself (webhost/ copies it beside the page).
kTurnDevicePicture = page_picture("turn_device.svg")
