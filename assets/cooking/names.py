"""The kitchen: its layout, its pictures and frame sequences, and the nodes
the kitchen's code looks up. Nodes of a recipe are declared at their place
in the cake's recipe node; the other recipes' nodes of the same name are
found by the same name in their own recipe node."""

from wp.names import frames, layout, picture

kKitchenLayout = layout("cooking.csb")
_L = kKitchenLayout

# ---- the room ---------------------------------------------------------------------------
kKitchenBackground = picture("bg_cooking.png")
kFridgeClosedPicture = picture("bingxiang1_cooking.png")
kFridgeOpenPicture = picture("bingxiang2_cooking.png")
kOvenClosedPicture = picture("kaoxiangmen1_cooking.png")
kOvenOpenPicture = picture("kaoxiangmen2_cooking.png")
kStoveSwitchPicture = picture("zaotai2_cooking_right.png")
kStoveSwitchOnPicture = picture("zaotai3_cooking_right.png")
kFlameFrames = [picture("zaotai4_cooking.png"), picture("zaotai5_cooking.png"), picture("zaotai6_cooking.png")]
kUtensilRailPicture = picture("guashi_left.png")
kPanRailPicture = picture("guashi_right.png")
kMicrowaveLeftPicture = picture("weibolu_cooking_left.png")
kMicrowaveRightPicture = picture("weibolu_cooking_right.png")
kKitchenShelfPicture = picture("jiazi2_cooking.png")

# ---- the bowl and the shared preparation ---------------------------------------------------
kKitchenBowlPicture = picture("quqipen1_cooking.png")
kKitchenBowlShadowPicture = picture("quqipen1_cooking_shadow.png")
kKitchenBowlTiltedPicture = picture("quqipen1_cooking_qingdao.png")
kEggsInBowlPicture = picture("jidan_penli_cooking.png")
kFlourInBowlPicture = picture("mianfen_penli_cooking.png")
kSugarInBowlPicture = picture("baitang_penli_cooking.png")
kButterInBowlPicture = picture("huanngyou_penli_cooking.png")
kWaterInBowlPicture = picture("shui_penli_cooking.png")
kMochaInBowlPicture = picture("mochafen_penli_cooking.png")
kCreamInBowlPicture = picture("DGdannaiyou_penli_cooking.png")
kCondensedInBowlPicture = picture("lianru_penli_cooking.png")
kMilkInBowlPicture = picture("niunai_penli_cooking.png")
kBatterFrames = frames("mianhu%d_penli_cooking.png", 3)
kMochaCreamFrames = frames("DGmianhu%d_penli_cooking.png", 3)
kEggBasketPicture = picture("jidanlanzi1_cooking.png")
kEgg1Picture = picture("jidan1_cooking.png")
kEgg2Picture = picture("jidan2_cooking.png")
kEggCrackFrames = frames("jidandonghua%d_cooking.png", 4)
kButterDishPicture = picture("huangyou1_cooking.png")
kButterPicture = picture("huangyou3_cooking.png")
# Frame 1 is the mixer lying ready; 2 and 3 are its whisks turning.
kMixerFrames = frames("jiaobanqi%d_cooking.png", 3)
kMixerOnBowlPicture = picture("jiaobanqi1_cooking_target.png")

# The packs that pour into the bowl: each one's picture, its picture at its
# pouring place (the marker) and the two frames of its stream.
kFlourPicture = picture("mianfen_cooking.png")
kFlourMarkerPicture = picture("mianfen_cooking_qingdao.png")
kFlourPourFrames = frames("mianfenqingdao%d_cooking.png", 2)
kSugarPicture = picture("baitang_cooking.png")
kSugarMarkerPicture = picture("baitangqingdao_cooking_qingdao.png")
kSugarPourFrames = frames("baitangqingdao%d_cooking.png", 2)
kWaterPicture = picture("shuiping_cooking.png")
kWaterMarkerPicture = picture("shuipingqingdao_cooking_qingdao.png")
kWaterPourFrames = frames("shuipingqingdao%d_cooking.png", 2)
kMochaPicture = picture("mochafen_cooking.png")
kMochaMarkerPicture = picture("mochafenqingdao_cooking.png")
kMochaPourFrames = frames("mochafenqingdao%d_cooking.png", 2)
kCreamPicture = picture("dannaiyouhe_cooking.png")
kCreamMarkerPicture = picture("dannaiyouhe_cooking_qingdao.png")
kCreamPourFrames = frames("dannaiyouqingdao%d_cooking.png", 2)
kCondensedPicture = picture("lianru_cooking.png")
kCondensedMarkerPicture = picture("lianruqingdao_cooking.png")
kCondensedPourFrames = frames("lianruqingdao%d_cooking.png", 2)
kMilkPicture = picture("niunai_cooking.png")
kMilkMarkerPicture = picture("niunaiqingdao_cooking.png")
kMilkPourFrames = frames("niunaiqingdao%d_cooking.png", 2)

# ---- the cake -------------------------------------------------------------------------------
kCakeTinPicture = picture("dangaomuju_cooking.png")
kCakeTinBatterFrames = frames("dangaoqingdao%d_muju_cooking.png", 3)
kBowlPourFrames = frames("qingdao%d_penli_cooking.png", 2)
kOvenTrayPicture = picture("kaoxiangnei_pen.png")
kBakedInTinPicture = picture("dangaokaohao_muju_cooking.png")
kCakePlatePicture = picture("dangaopanzi_cooking.png")
kSpongePicture = picture("dangao_cooking.png")
# The paint-reveal pair: the blank the knife paints on and the cream it reveals.
kPaintBlankPicture = picture("dangao_kongbai.png")
kPaintCreamPicture = picture("dangao_mocha_cooking.png")
kFruitOnCakePicture = picture("dangao_shuiguoding_cooking.png")
kBeansOnCakePicture = picture("dangao_hongdou_cooking.png")
kChocolateOnCakePicture = picture("dangao_qiaokeli_cooking.png")
kKnifePicture = picture("dao_cooking.png")
kKnifeCreamPicture = picture("daomocha_cooking.png")
kFruitDishPicture = picture("shuiguopan_cooking_dangao.png")
kBeanDishPicture = picture("hongdoupan_cooking_dangao.png")
kChocolateDishPicture = picture("qiaokelipan_cooking_dangao.png")

# ---- the table ---------------------------------------------------------------------------------
kCakePlacePicture = picture("dangaopan1_zhuomian.png")
kCakeWaitingPicture = picture("dangaopan2_zhuomian_yingzi.png")
kIceCreamPlacePicture = picture("bingjilingbei_zhuomian.png")
kCookiePlacePicture = picture("quqibinggan1_zhuomian.png")
kCookiesWaitingPicture = picture("quqibinggan2_zhuomian.png")
kJuicePlacePicture = picture("guozhibei_zhuomian.png")
kTeapotPicture = picture("chahu1_cooking.png")
kBadgePicture = picture("di_shuzi.png")

# ---- nodes the kitchen looks up --------------------------------------------------------------------
kKitchenBackgroundNode = _L.node("bg_cooking")
kCakeRecipe = _L.node("mochadangao")
# wall ornaments: shown while nothing is made; the shelf comes out for the right half's recipes
kOrnamentLeft = _L.node("guashi_left")
kOrnamentRight = _L.node("guashi_right")
kMicrowaveLeft = _L.node("weibolu_cooking_left")
kMicrowaveRight = _L.node("weibolu_cooking_right")
kKitchenShelf = _L.node("jiazi2_cooking")
# appliances
kKitchenMixer = _L.node("jiaobanqi1_cooking")
kMixerOnBowl = _L.node("jiaobanqi1_cooking_target")
kMixerWhisks = _L.node("jiaobanqi1_cooking_target/jiaobanqi2_cooking")
kOvenClosed = _L.node("kaoxiangmen1_cooking")
kOvenOpen = _L.node("kaoxiangmen2_cooking")
kOvenTray = _L.node("kaoxiangnei_pen")
kBakedInTin = _L.node("kaoxiangnei_pen/dangaokaohao_muju_cooking")
# the table
kCakePlace = _L.node("dangaopan1_zhuomian")
kCakeWaiting = _L.node("dangaopan2_zhuomian_yingzi")
kCakeCopy = _L.node("dangaopanzi_cooking_Copy")
kIceCreamPlace = _L.node("bingjilingbei_zhuomian")
kCookiePlace = _L.node("quqibinggan1_zhuomian")
kCookiesWaiting = _L.node("quqibinggan2_zhuomian")
kJuicePlace = _L.node("guozhibei_zhuomian")
kTableTeapot = _L.node("chahu1_cooking")
# The badges of the five foods, and each badge's digits 0 to 9 (the same
# names in every badge).
kCakeBadge = _L.node("di_shuzi_3")
kJuiceBadge = _L.node("di_shuzi_4")
kIceCreamBadge = _L.node("di_shuzi_5")
kCookieBadge = _L.node("di_shuzi_2")
kTeaBadge = _L.node("di_shuzi_1")
kBadgeDigits = [_L.node(f"di_shuzi_1/{n}_shuzi_Copy") for n in range(10)]

# in a recipe node (here: the cake's)
_R = "mochadangao"
kKitchenPages = [_L.node(f"{_R}/page{n}") for n in (1, 2, 3)]
kKitchenBowl = _L.node(f"{_R}/quqipen1_cooking")
kKitchenBowlShadow = _L.node(f"{_R}/quqipen1_cooking_shadow")
kKitchenBowlTilted = _L.node(f"{_R}/quqipen1_cooking_qingdao")
kEggBasket = _L.node(f"{_R}/page1/jidanlanzi1_cooking")
kEgg1 = _L.node(f"{_R}/page1/jidanlanzi1_cooking/jidan1_cooking")
kEgg2 = _L.node(f"{_R}/page1/jidanlanzi1_cooking/jidan2_cooking")
kButterDish = _L.node(f"{_R}/page1/huangyou1_cooking")
kButter = _L.node(f"{_R}/page1/huangyou1_cooking/huangyou3_cooking")
# the packs that pour, their markers and streams (children of the root), and
# what each puts in the bowl
kFlour = _L.node(f"{_R}/page1/mianfen_cooking")
kSugar = _L.node(f"{_R}/page1/baitang_cooking")
kWater = _L.node(f"{_R}/page1/shuiping_cooking")
kMocha = _L.node(f"{_R}/page2/mochafen_cooking")
kCreamPack = _L.node(f"{_R}/page2/dannaiyouhe_cooking")
kCondensed = _L.node(f"{_R}/page2/lianru_cooking")
kMilk = _L.node(f"{_R}/page2/niunai_cooking")
kFlourMarker = _L.node("mianfen_cooking_qingdao")
kSugarMarker = _L.node("baitangqingdao_cooking_qingdao")
kWaterMarker = _L.node("shuipingqingdao_cooking_qingdao")
kMochaMarker = _L.node("mochafenqingdao_cooking")
kCreamMarker = _L.node("dannaiyouhe_cooking_qingdao")
kCondensedMarker = _L.node("lianruqingdao_cooking")
kMilkMarker = _L.node("niunaiqingdao_cooking")
kFlourStream = _L.node("mianfenqingdao1_cooking")
kSugarStream = _L.node("baitangqingdao1_cooking")
kWaterStream = _L.node("shuipingqingdao1_cooking")
kMochaStream = _L.node("mochafenqingdao1_cooking")
kCreamStream = _L.node("dannaiyouqingdao1_cooking")
kCondensedStream = _L.node("lianruqingdao1_cooking")
kMilkStream = _L.node("niunaiqingdao1_cooking")
_B = f"{_R}/quqipen1_cooking"
kEggsInBowl = _L.node(f"{_B}/jidan_penli_cooking")
kFlourInBowl = _L.node(f"{_B}/mianfen_penli_cooking")
kSugarInBowl = _L.node(f"{_B}/baitang_penli_cooking")
kButterInBowl = _L.node(f"{_B}/huanngyou_penli_cooking")
kWaterInBowl = _L.node(f"{_B}/shui_penli_cooking")
kMochaInBowl = _L.node(f"{_B}/mochafen_penli_cooking")
kCreamInBowl = _L.node(f"{_B}/DGdannaiyou_penli_cooking")
kCondensedInBowl = _L.node(f"{_B}/lianru_penli_cooking")
kMilkInBowl = _L.node(f"{_B}/niunai_penli_cooking")
kCakeBatter = _L.node(f"{_B}/mianhu1_penli_cooking")
kMochaCream = _L.node(f"{_B}/DGmianhu1_penli_cooking")
# the cake's own
kCakeTin = _L.node(f"{_R}/dangaomuju_cooking")
kCakeTinBatter = _L.node(f"{_R}/dangaomuju_cooking/dangaoqingdao1_muju_cooking")
kCakeTinPlace = _L.node(f"{_R}/dangaomuju_cooking_position")
kCakePlate = _L.node(f"{_R}/dangaopanzi_cooking")
kPaintBlank = _L.node(f"{_R}/dangaopanzi_cooking/dangao_kongbai")
kSponge = _L.node(f"{_R}/dangaopanzi_cooking/dangao_cooking")
kFrosted = _L.node(f"{_R}/dangaopanzi_cooking/dangao_mocha_cooking")
kFruitOnCake = _L.node(f"{_R}/dangaopanzi_cooking/dangao_shuiguoding_cooking")
kBeansOnCake = _L.node(f"{_R}/dangaopanzi_cooking/dangao_hongdou_cooking")
kChocolateOnCake = _L.node(f"{_R}/dangaopanzi_cooking/dangao_qiaokeli_cooking")
kKnife = _L.node(f"{_R}/dao_cooking")
kKnifeCream = _L.node(f"{_R}/dao_cooking/daomocha_cooking")
kFruitDish = _L.node(f"{_R}/page3/shuiguopan_cooking_dangao")
kBeanDish = _L.node(f"{_R}/page3/hongdoupan_cooking_dangao")
kChocolateDish = _L.node(f"{_R}/page3/qiaokelipan_cooking_dangao")
kBatterIntoTin = _L.node("qingdao1_penli_cooking_dangao")

# ---- the ice cream ------------------------------------------------------------------------------
kIceCreamCupBackPicture = picture("bingjilingbei_houceng_cooking.png")
kIceCreamCupFrontPicture = picture("bingjilingbei_qianceng_cooking.png")
kIceCreamBallPicture = picture("bingjilingqiu_cooking_cup.png")
kNutsOnBallPicture = picture("bingjilingqiu_jianguo_cooking.png")
kFruitBitsOnBallPicture = picture("bingjilingqiu_shuiguoding_cooking.png")
kChocolateOnBallPicture = picture("bingjilingqiu_qiaokeli_cooking.png")
kJamOnBallPicture = picture("bingjilingqiu_guojiang_cooking.png")
kCreamOnBallPicture = picture("bingjilingqiu_dannaiyou_cooking.png")
kScoopPicture = picture("shaozi_cooking_desk.png")
kBallOnScoopPicture = picture("bingjilingqiu_cooking.png")
kScoopFrames = frames("shaozidonghua%d_cooking.png", 3)
kScoopedCreamPicture = picture("BJLmianhu_yongwan_penli_cooking.png")
kBowlInFridgePicture = picture("quqipen_cooking_bingxiang.png")
kIceCreamBatterFrames = frames("BJLmianhu%d_penli_cooking.png", 3)
kNutsDishPicture = picture("jianguopan_cooking.png")
kFruitBitsDishPicture = picture("shuiguopan_cooking.png")
kChocolateChipsDishPicture = picture("qiaokelipan_cooking.png")
kJamJarPicture = picture("caomeiping_cooking.png")
kJamSpatulaPicture = picture("guojiangban_cooking.png")
kCreamBoxPicture = picture("dannaiyou_cooking.png")
kCreamDishPicture = picture("dannaiyoupan_cooking.png")
kCreamSpatulaPicture = picture("dannaiyouchan_cooking.png")

# ---- the cookies ------------------------------------------------------------------------------------
kWheatFlourPicture = picture("xiaomaifen_cooking.png")
kWheatFlourMarkerPicture = picture("xiaomaifen_cooking_qingdao.png")
kWheatFlourPourFrames = frames("xiaomaifenqingdao%d_cooking.png", 2)
kWheatInBowlPicture = picture("xiaomaifen_penli_cooking.png")
# by tin: 0 round, 1 heart, 2 star
kCookieTinPictures = [picture(f"bingganmuju{m}_cooking.png") for m in (1, 2, 3)]
kCookieTinChoicePictures = [picture(f"bingganmuju{m}_cooking_select.png") for m in (1, 2, 3)]
kCookieDoughPictures = [picture(f"shengbinggan{m}_cooking.png") for m in (1, 2, 3)]
kCookieBakedPictures = [picture(f"shubinggan{m}_cooking.png") for m in (1, 2, 3)]
# by jam: 0 orange, 1 grape, 2 strawberry
kCookieJamJarPictures = [picture("juziping_cooking.png"), picture("putaoping_cooking.png"),
                         picture("caomeiping_quqi_cooking.png")]
kCookieJamPictures = [picture("juzijiang_cooking.png"), picture("putaoijiang_cooking.png"),
                      picture("caomeijiang_cooking.png")]
kJamOnSpatulaPictures = [picture("juzijiang_guojiangban_cooking.png"), picture("putaojiang_guojiangban_cooking.png"),
                         picture("caomeijiang_guojiangban_cooking.png")]
kCookieJamSpatulaPicture = picture("guojiangban_quzi_cooking.png")

# ---- the juice ----------------------------------------------------------------------------------------
kApplePlatePicture = picture("pingguo_panzi_cooking.png")
kGrapePlatePicture = picture("putao_panzi_cooking.png")
kOrangePlatePicture = picture("juzi_panzi_cooking.png")
kApplePicture = picture("pingguo_cooking.png")
kGrapesPicture = picture("putao_cooking.png")
kOrangePicture = picture("chengzi_cooking.png")
kJuicerBasePicture = picture("zhazhijindizuo_cooking.png")
kJuicerLightPicture = picture("zhazhijindizuodeng_cooking.png")
kJuicerJugPicture = picture("zhazhijibei_cooking.png")
kJuicerJugFrontPicture = picture("zhazhijibei_qianceng_cooking.png")
kJuicerLidPicture = picture("zhazhijibei_gai_cooking.png")
kJugJuiceFrames = frames("zhazhijibei_hunhezhi%d_cooking.png", 4)
kJugPouringPicture = picture("zhazhijibei_houceng_cooking.png")
kGlassStreamFrames = frames("zhazhijqingdao_hunhezhi%d_cooking.png", 2)
kJuiceGlassBackPicture = picture("guozhibeihouceng_cooking.png")
kJuiceGlassFrontPicture = picture("guozhibeiqianceng_cooking.png")
kGlassJuicePictures = [picture(f"hunhezhi{stage}_{part}_cooking.png") for stage in (1, 2, 3) for part in (1, 2)]

# ---- the tea ---------------------------------------------------------------------------------------------
kLeafCupPicture = picture("chayebei_cooking.png")
kLeavesInCupPicture = picture("chaye_zhuqian_cooking.png")
kPotPicture = picture("zhuguo_cooking.png")
kPotFrontPicture = picture("zhuguo_qianceng_cooking.png")
kPotWaterPicture = picture("qingshui_cooking.png")
kPotTeaPicture = picture("guolichashui_cooking.png")
kPotLeavesPicture = picture("chaye_guoli_cooking.png")
kPotBoiledLeavesPicture = picture("chaye_zhuhou_cooking.png")
kPotPouringPicture = picture("zhuguo_cooking_qingdao.png")
kPotTeaFrames = frames("guolichashui%d_cooking.png", 4)
kTeaStreamFrames = frames("chashuiqingdao%d_cooking.png", 8)
kStrainerPicture = picture("chalou_cooking.png")
kStrainerBackPicture = picture("chalouhouceng_cooking.png")
kStrainerFrontPicture = picture("chalouqianceng_cooking.png")
kStrainerLeavesPicture = picture("guolvhouchaye_cooking.png")
kTeapotFullPicture = picture("chahu2_cooking.png")
kTeacupPicture = picture("chabei_cooking.png")
kTeaInCupPicture = picture("chashui_cooking.png")

# ---- nodes of the other four recipes ---------------------------------------------------------------
kIceCreamRecipe = _L.node("bingjiling")
kCookieRecipe = _L.node("quqi")
kJuiceRecipe = _L.node("guozhi")
kTeaRecipe = _L.node("cha")
kFridge = _L.node("bingxiang1_cooking")
kFridgeOpen = _L.node("bingxiang2_cooking")
kBowlInFridge = _L.node("quqipen_cooking_bingxiang")
kStoveSwitch = _L.node("zaotai2_cooking_right")
kStoveSwitchOn = _L.node("zaotai3_cooking_right")
kFlame = _L.node("zaotai4_cooking")
kIceCreamCopy = _L.node("bingjilingbei_houceng_cooking_Copy")
kCookieCopy = _L.node("bingganpanzi_cooking_Copy")
kJuiceCopy = _L.node("guozhibeihouceng_cooking_Copy")
kWheatFlourMarker = _L.node("xiaomaifen_cooking_qingdao")
kWheatFlourStream = _L.node("xiaomaifenqingdao1_cooking")
kBatterIntoCookieTin = _L.node("qingdao1_penli_cooking")

# the ice cream
_I = "bingjiling"
kIceCreamCup = _L.node(f"{_I}/bingjilingbei_houceng_cooking")
kIceCreamCupFront = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingbei_qianceng_cooking")
kIceCreamBallInCup = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingqiu_cooking_cup")
kNutsOnBall = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingqiu_jianguo_cooking")
kFruitBitsOnBall = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingqiu_shuiguoding_cooking")
kChocolateOnBall = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingqiu_qiaokeli_cooking")
kJamOnBall = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingqiu_guojiang_cooking")
kCreamOnBall = _L.node(f"{_I}/bingjilingbei_houceng_cooking/bingjilingqiu_dannaiyou_cooking")
kScoop = _L.node(f"{_I}/shaozi_cooking_desk")
kBallOnScoop = _L.node(f"{_I}/shaozi_cooking_desk/bingjilingqiu_cooking")
kScoopPlace = _L.node(f"{_I}/shaozidonghua3_cooking")
kIceCreamBatter = _L.node(f"{_I}/quqipen1_cooking/BJLmianhu1_penli_cooking")
kScoopedCream = _L.node(f"{_I}/quqipen1_cooking/BJLmianhu_yongwan_penli_cooking")
kNutsDish = _L.node(f"{_I}/page2/jianguopan_cooking")
kFruitBitsDish = _L.node(f"{_I}/page2/shuiguopan_cooking")
kChocolateChipsDish = _L.node(f"{_I}/page2/qiaokelipan_cooking")
kJamBottle = _L.node(f"{_I}/page2/caomeiping_cooking")
kJamSpatula = _L.node(f"{_I}/page2/guojiangban_cooking")
kCreamBox = _L.node(f"{_I}/page2/dannaiyou_cooking")
kCreamDish = _L.node(f"{_I}/page2/dannaiyoupan_cooking")
kCreamSpatula = _L.node(f"{_I}/page2/dannaiyouchan_cooking")

# the cookies: by tin (0 round, 1 heart, 2 star) and by place on the plate (0 to 2)
_Q = "quqi"
kCookieTins = [_L.node(f"{_Q}/bingganmuju{m}_cooking") for m in (1, 2, 3)]
kCookieTinChoices = [_L.node(f"{_Q}/bingganmuju{m}_cooking_select") for m in (1, 2, 3)]
kCookieDough = [_L.node(f"{_Q}/bingganmuju1_cooking/bingganmuju{b}_kaoqian_cooking_zaotai") for b in (1, 2, 3)]
kCookiesBaked = [_L.node(f"{_Q}/bingganmuju1_cooking/bingganmuju{b}_kaohou_cooking_zaotai") for b in (1, 2, 3)]
kCookieTinPlace = _L.node(f"{_Q}/bingganmuju1_cooking_position")
kCookiePlate = _L.node(f"{_Q}/bingganpanzi_cooking")
kPlateCookies = [_L.node(f"{_Q}/bingganpanzi_cooking/bingganmuju{m}_kaohou_cooking_p{p}") for m in (1, 2, 3)
                 for p in (1, 2, 3)]
kPlateJams = [_L.node(f"{_Q}/bingganpanzi_cooking/{stem}_p{p}")
              for stem in ("juzijiang_cooking", "putaoijiang_cooking", "caomeijiang_cooking") for p in (1, 2, 3)]
kWheatFlour = _L.node(f"{_Q}/page1/xiaomaifen_cooking")
kWheatInBowl = _L.node(f"{_Q}/quqipen1_cooking/xiaomaifen_penli_cooking")
kCookieJamJars = [_L.node(f"{_Q}/page2/{b}") for b in ("juziping_cooking", "putaoping_cooking",
                                                       "caomeiping_quqi_cooking")]
kCookieJamSpatula = _L.node(f"{_Q}/page2/guojiangban_quzi_cooking")
kCookieSpatulaJams = [_L.node(f"{_Q}/page2/guojiangban_quzi_cooking/{j}") for j in (
    "juzijiang_guojiangban_cooking", "putaojiang_guojiangban_cooking", "caomeijiang_guojiangban_cooking")]

# the juice: apple, grapes, orange
_G = "guozhi"
kFruitPlates = [_L.node(f"{_G}/{p}") for p in ("pingguo_panzi_cooking", "putao_panzi_cooking", "juzi_panzi_cooking")]
kFruits = [_L.node(f"{_G}/{p}/{f}") for p, f in (("pingguo_panzi_cooking", "pingguo_cooking"),
                                                  ("putao_panzi_cooking", "putao_cooking"),
                                                  ("juzi_panzi_cooking", "chengzi_cooking"))]
kJuicerCup = _L.node(f"{_G}/zhazhijibei_cooking")
kJuicerCupFront = _L.node(f"{_G}/zhazhijibei_cooking/zhazhijibei_qianceng_cooking")
kJuicerJuice = _L.node(f"{_G}/zhazhijibei_cooking/zhazhijibei_hunhezhi1_cooking")
kJuicerLid = _L.node(f"{_G}/zhazhijibei_gai_cooking")
kJuicerBase = _L.node(f"{_G}/zhazhijindizuo_cooking")
kJuicerLight = _L.node(f"{_G}/zhazhijindizuodeng_cooking")
kJuiceGlass = _L.node(f"{_G}/guozhibeihouceng_cooking")
kJuiceGlassFront = _L.node(f"{_G}/guozhibeihouceng_cooking/guozhibeiqianceng_cooking")
kJugOverGlass = _L.node(f"{_G}/guozhibeihouceng_cooking/zhazhijibei_houceng_cooking")
kGlassStream = _L.node(f"{_G}/guozhibeihouceng_cooking/zhazhijqingdao_hunhezhi1_cooking")
kGlassJuice = [_L.node(f"{_G}/guozhibeihouceng_cooking/hunhezhi{s}_{p}_cooking") for s in (1, 2, 3) for p in (1, 2)]

# the tea
_C = "cha"
kTeaLeafCup = _L.node(f"{_C}/chayebei_cooking")
kTeaLeaves = _L.node(f"{_C}/chayebei_cooking/chaye_zhuqian_cooking")
kTeaWater = _L.node(f"{_C}/shuiping_cooking_cha")
kTeaWaterMarker = _L.node(f"{_C}/shuipingqingdao_cooking_cha")
kTeaWaterStream = _L.node(f"{_C}/shuipingqingdao1_cooking_cha")
kPot = _L.node(f"{_C}/zhuguo_cooking")
kPotWater = _L.node(f"{_C}/zhuguo_cooking/qingshui_cooking")
kPotTea = _L.node(f"{_C}/zhuguo_cooking/guolichashui_cooking")
kPotLeaves = _L.node(f"{_C}/zhuguo_cooking/chaye_zhuqian_cooking")
kPotBoiledLeaves = _L.node(f"{_C}/zhuguo_cooking/chaye_zhuhou_cooking")
kPotFront = _L.node(f"{_C}/zhuguo_cooking/zhazhijibei_qianceng_cooking")
kPotTilted = _L.node(f"{_C}/zhuguo_cooking_qingdao")
kPotTiltedTea = _L.node(f"{_C}/zhuguo_cooking_qingdao/guolichashui1_cooking")
kPotStream = _L.node(f"{_C}/chashuiqingdao1_cooking")
kStrainer = _L.node(f"{_C}/chalou_cooking")
kStrainerFront = _L.node(f"{_C}/chalouqianceng_cooking")
kStrainerBack = _L.node(f"{_C}/chalouhouceng_cooking")
kStrainerLeaves = _L.node(f"{_C}/guolvhouchaye_cooking")
kTeapot = _L.node(f"{_C}/chahu1_cooking")
kTeapotFull = _L.node(f"{_C}/chahu1_cooking/chahu2_cooking")
kTeapotTilted = _L.node(f"{_C}/chahu1_cooking_qingdao")
kTeapotStream = _L.node(f"{_C}/chashuiqingdao1_cooking_beiz")
kTeacup = _L.node(f"{_C}/chabei_cooking")
kTeaInCup = _L.node(f"{_C}/chabei_cooking/chashui_cooking")
