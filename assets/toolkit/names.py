"""The toolkit: guidance, the menu bar, the photo frame, the lists' tick and
reward badge, and the star burst."""

from wp.names import particles, picture

# ---- guidance ---------------------------------------------------------------------
kSlidingHand = picture("xiaoshou.png")
kTapHandUp = picture("handClick_1.png")
kTapHandDown = picture("handClick_2.png")
kArrow = picture("arrow.png")

# ---- menu bar ---------------------------------------------------------------------
kMenuHome = picture("button1.png")
kMenuStar = picture("button2.png")
kMenuPhoto = picture("button4.png")
kMenuRefresh = picture("button5.png")
kMenuSoundOn = picture("button6.png")
kMenuSoundOff = picture("_button6.png")
kMenuToggle = picture("button7.png")
kMenuToggleOpen = picture("_button7.png")
kMenuBack = picture("button8.png")

# ---- photo frame ------------------------------------------------------------------
kPhotoBackground = picture("print_bg.png")
kPhotoPanel = picture("print_white.png")  # one white pixel, scaled
kPhotoClose = picture("print_close.png")
kPhotoEmail = picture("print_email.png")
kPhotoShare = picture("print_facebook.png")
kPhotoSave = picture("print_photos.png")

# ---- lists and the room base ------------------------------------------------------
kTick = picture("dui.png")
kRewardBadge = picture("getfree.png")
kStarPiece = picture("xingxing_lizi.png")
kStarBurst = particles("cloth_stars.plist")
