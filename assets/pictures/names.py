"""Start-up: the splash and the loading picture."""

from wp.names import picture

kSplashPicture = picture("Default.png")
kLoadingPicture = picture("loading.png")
