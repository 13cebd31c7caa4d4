"""The web page's own pictures: loose files beside the page (not in its asset
package), so that they show before the package has come, and when it cannot
come: the icons of the page and of a home screen, and the picture of a
download that failed with its try-again button."""

from wp.names import picture

# For the page's tab.
kFavicon = picture("web_icon48.png")
# The manifest's icons, with their edges rounded on the tile.
kAppIcon192 = picture("web_icon192.png")
kAppIcon512 = picture("web_icon512.png")
# Night sky to the edges, for launchers that cut their own shape.
kMaskableIcon = picture("web_icon_maskable512.png")
# For an iPhone's or iPad's home screen, which rounds the corners itself.
kAppleTouchIcon = picture("web_apple_touch_icon180.png")

# The loading screen's picture when a download failed, and its button.
kDownloadFailed = picture("web_download_failed.png")
kTryAgain = picture("web_try_again.png")
