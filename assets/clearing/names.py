"""The yard: its layout and the nodes the room looks up in it, the pictures
of its messes, reveals and tools, the witch, her lines and the task bar."""

from wp.names import animation, frames, layout, picture, platform_particles

kYardLayout = layout("clearing.csb")  # built from clearing.layout

# ---- the yard ----------------------------------------------------------------------------
kYardBackground = picture("bg_clearing.png")
kYardClouds = [picture(f"yun{i}_clearing.png") for i in (1, 2, 3)]
kYardCleanRiver = picture("he2_clearing.png")
kYardRipple = picture("shuiwen_clearing.png")
kYardMud = [picture(f"yuni{i}_clearing.png") for i in (1, 2, 3)]
kYardLampBed = picture("deng1_clearing.png")
kYardDugBed = picture("deng1_wa_clearing.png")          # over the bed once dug
kYardFertilisedBed = picture("deng1_fei_clearing.png")  # and once fertilised
kYardLitLamp = picture("deng_clearing.png")
kYardLampLight = picture("dengguang_clearing.png")
kYardTree = picture("shu_clearing.png")
kYardCherries = picture("yingtao_clearing.png")
kYardLeaves = [picture(f"luoye{i}_clearing.png") for i in (1, 2, 3)]
kYardLeafPile = picture("luoyedui_clearing.png")
kYardChair = picture("yizi_clearing.png")
kYardTable = picture("zhuozi_clearing.png")
kYardChairHeap = picture("yizi2_clearing.png")
kYardTableHeap = picture("zhuozi2_clearing.png")
kYardDirt = [picture(f"zangdongxi{i}_clearing.png") for i in (1, 2, 3)]
kYardFoam = picture("paomo_clearing.png")  # on a sprayed spot
kYardTrash = [picture(f"laji{i}_clearing.png") for i in range(1, 6)]
kYardTrashBox = picture("xiangzi2_clearing.png")

# ---- tools: the room slides the first four in by picture, named after it ----------------
kYardRake = picture("pazi_clearing.png")
kYardShovel = picture("chanzi_clearing.png")
kYardFertiliser = picture("huafei_clearing.png")
kYardWateringCan = picture("shuihu_clearing.png")
kYardSprayer = picture("penhu1_clearing.png")
kYardCloth = picture("mobu_clearing.png")
kYardRiverShovel = picture("chanzi_heliu_clearing.png")
kFertiliserFrames = frames("daohuafei%d_clearing.png", 7)
kYardSoilFrames = frames("songtu%d_clearing.png", 3)
kSprayMist = platform_particles("shachong")
kSprayMistDrop = picture("shachong_clearing.png")

# ---- the witch, her lines and the task bar ------------------------------------------------
kYardWitch = animation("xiaomonv1")
kYardWitchParts = [picture(f"xiaomonv_{bone}_clearing.png")
                   for bone in ("tui", "shenti", "shou1", "shou2", "mofabang", "tou", "maozi")]
kYardWitchTalking = picture("xiaomonv_tou2_clearing.png")
kYardWitchBlinking = picture("xiaomonv_tou3_clearing.png")
kYardWitchHello = kYardWitch.movement("dongzuo1_zhaohu")
kYardWitchTalks = kYardWitch.movement("shuohua1")
kYardWitchTalksOn = kYardWitch.movement("shuohua2")
kYardDialogueBox = picture("duihuadi_Clearing.png")
kYardSkipButton = picture("skip_Clearing.png")
kYardOpeningLines = [picture(f"duihua{i}_Clearing.png") for i in (1, 2, 3)]
kYardClosingLine = picture("jieshuduihua_Clearing.png")
kYardTaskBar = picture("jindudi_Clearing.png")
kYardTaskCounts = [picture(f"{n}_Clearing.png") for n in range(7)]  # by finished tasks, 0 to 6
kTaskBarStar = platform_particles("bigstar")
kTaskBarStarPiece = picture("xingguang_clearing.png")

# ---- the nodes of "clearing.csb" the room looks up ---------------------------------------
kChairHeapNode = kYardLayout.node("yizi2_clearing")
kTableHeapNode = kYardLayout.node("zhuozi2_clearing")
kChairNode = kYardLayout.node("yizi_clearing")
kTableNode = kYardLayout.node("zhuozi_clearing")
kLampBedNode = kYardLayout.node("deng1_clearing")
kDugBedNode = kYardLayout.node("deng1_wa_clearing")
kFertilisedBedNode = kYardLayout.node("deng1_fei_clearing")
kLeavesNode = kYardLayout.node("luoye")
kLeafPileMarkNode = kYardLayout.node("luoye/shuye1_clearing")
kTrashNode = kYardLayout.node("laji")
kTrashPieceNodes = [kYardLayout.node(f"laji/laji{i}_clearing") for i in range(1, 6)]
kTrashBoxNode = kYardLayout.node("xiangzi2_clearing")
# Inside the box, one hidden piece per trash piece: the piece's name + "_Copy".
kTrashInBoxNodes = [kYardLayout.node(f"xiangzi2_clearing/laji{i}_clearing_Copy") for i in range(1, 6)]
kTrashBoxEndNode = kYardLayout.node("xiangzi1_clearing_position")
kDirtNode = kYardLayout.node("zangdongxi")
kSprayerNode = kYardLayout.node("penhu1_clearing")
kClothNode = kYardLayout.node("mobu_clearing")
kMudNodes = [kYardLayout.node(f"yuni{i}_clearing") for i in (1, 2, 3)]
kRiverShovelNode = kYardLayout.node("chanzi_clearing_heliu")
kRiverShovelDigNode = kYardLayout.node("chanzi_clearing_heliu_target")
kToolRestNode = kYardLayout.node("pazi_clearing")     # also the rake's name
kShovelDigNode = kYardLayout.node("chanzi_clearing")  # also the shovel's name
kFertiliserPourNode = kYardLayout.node("huafei_clearing_qingdao")
kFertiliserGrainsNode = kYardLayout.node("daohuafei1_clearing")
kWateringNode = kYardLayout.node("shuihu_clearing_qingdao")
kYardSoilNodes = [kYardLayout.node(f"songtu{i}_clearing") for i in (1, 2, 3)]
kRiverSoilNode = kYardLayout.node("songtu1_clearing_target")
kLampHintNode = kYardLayout.node("position")
kTreeNode = kYardLayout.node("shu")
kCherryNodes = [kYardLayout.node(f"shu/yingtao{i}_clearing") for i in range(1, 8)]
kLampNode = kYardLayout.node("deng")
kCleanRiverNode = kYardLayout.node("he2_clearing")
kRippleNodes = [kYardLayout.node(f"shuiwen{i}_clearing") for i in range(1, 5)]
kTrashSpellNode = kYardLayout.node("yan_clearing")

# ---- what the spells bring ----------------------------------------------------------------
kSmoke = animation("yanwu")
kSmokePuff = picture("yanwu_clearing.png")
kFox = animation("huli")
kFoxBody = picture("huli_shen_clearing.png")
kFoxHead = picture("huli_tou_clearing.png")
kFoxTail = picture("huli_weiba_clearing.png")
kFoxLeg = picture("huli_tui_clearing.png")
kRabbit = animation("tuzi")
kRabbitBody = picture("tuzi_shen_clearing.png")
kRabbitHead = picture("tuzi_tou_clearing.png")
kRabbitEar = picture("tuzi_erduo_clearing.png")
kButterflies = animation("hudie2")
kButterflyWingPink = picture("hudie_chibang1_clearing.png")
kButterflyWingBlue = picture("hudie_chibang2_clearing.png")
kButterflyBody = picture("hudie_shen_clearing.png")
kBees = animation("mifheng")
kBee = picture("mifeng_clearing.png")
kBeeWing = picture("mifeng_chibang_clearing.png")
kMagicStar = platform_particles("fingerStar")

# ---- the jigsaw puzzles of the chair and the table ---------------------------------------
kJigsawLayout = layout("pintu_clearing.csb")  # written by clearing_jigsaw.py
kJigsawShade = picture("zhezhao_pintu_clearing.png")
kJigsawBoard = picture("ban_pintu_clearing.png")
kJigsawClose = picture("cha_pintu_clearing.png")
# The pieces by part, 1 to 7 (the two posts, and the legs, look alike).
kChairPieces = [picture(f"yizi{d}_1_clearing.png") for d in range(1, 8)]
kTablePieces = [picture(f"zhuozi{d}_1_clearing.png") for d in range(1, 8)]
kChairShadow = picture("yizi_ying_pintu_clearing.png")
kTableShadow = picture("zhuozi_ying_pintu_clearing.png")
kJigsawCloseNode = kJigsawLayout.node("cha_pintu_clearing")
# The groups, named as the room names them: "yizi" the chair, "zhuozi" the table.
kChairGroupNode = kJigsawLayout.node("yizi")
kTableGroupNode = kJigsawLayout.node("zhuozi")
# In each group G, for the parts d = 1 to 7: the placed piece "G<d>_1_clearing",
# the loose one "_G<d>_1_clearing" and the place "touming_<d>".
kJigsawPieceNodes = [kJigsawLayout.node(f"{g}/{pre}{g}{d}_1_clearing")
                     for g in ("yizi", "zhuozi") for pre in ("", "_") for d in range(1, 8)]
kJigsawPlaceNodes = [kJigsawLayout.node(f"{g}/touming_{d}") for g in ("yizi", "zhuozi") for d in range(1, 8)]
