"""The title scene: its layout, the opening animation with the witch and the
big play button, and the sparkles over the button."""

from wp.names import animation, layout, picture, platform_particles

kTitleLayout = layout("start_houceng.csb")
kTitleBackground = picture("bg_start.png")
kTitleWords = picture("biaoti_start.png")

kTitleAnimation = animation("kaichang")
kTitleOpening = kTitleAnimation.movement("kaishi_1")  # movement 0
kTitleIdleMovements = 3                               # movements 1 to 3
kTitleTouchBone = kTitleAnimation.bone("Layer1")      # the play button
kPlayButton = picture("anniu_start.png")
kTitleWitchLegs = picture("tui_start.png")
kTitleWitchBody = picture("shenti_start.png")
kTitleWitchLeftArm = picture("shou1_start.png")
kTitleWitchRightArm = picture("shou2_start.png")
kTitleWitchWand = picture("mofabang_start.png")
kTitleWitchHead = picture("tou_start.png")
kTitleWitchBlink = picture("tou2_start.png")
kTitleWitchHat = picture("maozi_start.png")

kTitleSparkles = platform_particles("zhenglianqi")
kTitleSparklePiece = picture("xingguang_start.png")
