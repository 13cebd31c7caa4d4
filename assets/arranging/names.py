"""The party room: its five layouts, the pictures of its garden, table and
decorations, and the nodes its code looks up."""

from wp.names import frames, layout, picture

kPartyBackgroundLayout = layout("BG_buzhifangjian.csb")
kPartySceneryLayout = layout("buzhifangjian_1.csb")
kPartyTableLayout = layout("buzhifangjian.csb")
kPartyBarLayout = layout("buzhifangjian_UI1.csb")
kPartyRackLayout = layout("buzhifangjian_UI2.csb")

# ---- the fixed scenery and the room's bar and rack --------------------------------------
kPartyBackground = picture("bg_buzhifangjian.png")
kPartyClouds = [picture("yun1_buzhi.png"), picture("yun2_buzhi.png")]
kPartyRailing = picture("lan_buzhi.png")
kPartyBalloons = [picture("qiqiu1_buzhi.png"), picture("qiqiu2_buzhi.png")]
kPartyBunting = picture("caiqi_buzhi.png")
kPartyTable = picture("zhuozi_buzhi.png")
kPartyBar = picture("bar_buzhi.png")
kPartyRack = picture("jiazi_buzhi.png")
kPartyRackClose = picture("chahao_buzhi.png")
kPartyDarkCover = picture("heidi_buzhifangjian.png")


# ---- the eleven kinds of decoration ------------------------------------------------------
def _kind(group, layout_, stem, entries, strip):
    """A kind's group node, its category strip picture, its rack pictures
    ("%d" from 1), the pictures of its variants in the room, its placement
    spot's picture, and the names of its first place's variant nodes."""
    node = "shu%d" if group == "shu" else stem + "%d_buzhi"
    return (layout_.node(group), picture(f"_{strip}_buzhi.png"), frames(f"_{stem}%d_buzhi.png", entries),
            [picture(f"{stem}{n}_buzhi.png") for n in range(1, entries + 1)], picture(f"{group}xuying_buzhi.png"),
            [layout_.node(f"{group}/{node % n}") for n in range(1, entries + 1)])


kPartyFlowerGroup, kPartyFlowerStrip, kPartyFlowerItems, kPartyFlowers, kPartyFlowerSpot, kPartyFlowerNodes = \
    _kind("hua", kPartySceneryLayout, "hua", 6, "hua")
kPartyKnifeGroup, kPartyKnifeStrip, kPartyKnifeItems, kPartyKnives, kPartyKnifeSpot, kPartyKnifeNodes = \
    _kind("daozi", kPartyTableLayout, "daozi", 6, "daozi")
kPartyForkGroup, kPartyForkStrip, kPartyForkItems, kPartyForks, kPartyForkSpot, kPartyForkNodes = \
    _kind("chazi", kPartyTableLayout, "chazi", 6, "chazi")
kPartySpoonGroup, kPartySpoonStrip, kPartySpoonItems, kPartySpoons, kPartySpoonSpot, kPartySpoonNodes = \
    _kind("shaozi", kPartyTableLayout, "shaozi", 6, "shaozi")
kPartyCupGroup, kPartyCupStrip, kPartyCupItems, kPartyCups, kPartyCupSpot, kPartyCupNodes = \
    _kind("cafeibei", kPartyTableLayout, "kafeibei", 6, "cafeibei")
kPartyPlateGroup, kPartyPlateStrip, kPartyPlateItems, kPartyPlates, kPartyPlateSpot, kPartyPlateNodes = \
    _kind("panzi", kPartyTableLayout, "panzi", 6, "panzi")
kPartyGobletGroup, kPartyGobletStrip, kPartyGobletItems, kPartyGoblets, kPartyGobletSpot, kPartyGobletNodes = \
    _kind("gaojiaobei", kPartyTableLayout, "gaojiaobei", 4, "gaojiaobei")
kPartyClothGroup, kPartyClothStrip, kPartyClothItems, kPartyCloths, kPartyClothSpot, kPartyClothNodes = \
    _kind("zhuobu", kPartyTableLayout, "zhuobu", 6, "zhuobu")
kPartyChairGroup, kPartyChairStrip, kPartyChairItems, kPartyChairs, kPartyChairSpot, kPartyChairNodes = \
    _kind("yizi", kPartyTableLayout, "yizi", 6, "yizi")
kPartyTreeGroup, kPartyTreeStrip, kPartyTreeItems, kPartyTrees, kPartyTreeSpot, kPartyTreeNodes = \
    _kind("shu", kPartySceneryLayout, "shu", 6, "shu")
kPartyBushGroup, kPartyBushStrip, kPartyBushItems, kPartyBushes, kPartyBushSpot, kPartyBushNodes = \
    _kind("guanmu", kPartySceneryLayout, "guanmu", 6, "guanmucong")

# ---- other nodes the room looks up --------------------------------------------------------
kPartyFrontLayerNode = kPartySceneryLayout.node("qianceng_buzhi")
kPartyBarListNode = kPartyBarLayout.node("quyu1_buzhi")
kPartyRackListNode = kPartyRackLayout.node("quyu1_buzhi")
kPartyRackCloseNode = kPartyRackLayout.node("chahao")
kPartyRoomAreaNode = kPartyTableLayout.node("quyu2_buzhi")

# ---- the party: guests, pets, smoke, wishes, food and the piano ------------------------------
from wp.names import animation, platform_particles  # noqa: E402

kPartyGirl = animation("tunv")
kPartyBatPig = animation("bianfuzhu")
kPartyOgre = animation("shilaike")
kPartyGirlPet = animation("xiaotunv")
kPartyBatPigPet = animation("xiaobianfu")
kPartyOgrePet = animation("xiaoshilaike")
# Movement 0 of every guest; the eating and drinking reactions (movements 2 and 4).
kPartyGirlIdle = kPartyGirl.movement("daiji")
kPartyBatPigIdle = kPartyBatPig.movement("daiji")
kPartyOgreIdle = kPartyOgre.movement("daiji")
kPartyGirlEats = kPartyGirl.movement("dengchijujue")
kPartyGirlDrinks = kPartyGirl.movement("denghexiayan")
kPartyBatPigEats = kPartyBatPig.movement("daijidengchi_jujue")
kPartyBatPigDrinks = kPartyBatPig.movement("daijidenghe_xia")
kPartyOgreEats = kPartyOgre.movement("daijidengchi_jujue")
kPartyOgreDrinks = kPartyOgre.movement("daijidenghe_xiayan")
# The mouths food and drink are served to.
kPartyGirlMouth = kPartyGirl.bone("Layer31")
kPartyBatPigMouth = kPartyBatPig.bone("Layer40")
kPartyOgreMouth = kPartyOgre.bone("Layer33")
# The pictures of the characters' parts, by character.
_GIRL_PARTS = ("tou", "tou2", "zui1", "zui2", "zui3", "erduo1", "erduo2", "shenti", "shou1", "shou2")
_BATPIG_PARTS = ("tou", "tou2", "zui1", "zui2", "zui3", "chibang1", "chibang2", "shenti", "shou1", "shou2")
_OGRE_PARTS = ("tou", "tou2", "zui1", "zui2", "zui3", "erduo1", "erduo2", "shenti", "shou1", "shou2")
_PET_PARTS = ("shenti", "tou", "tou2", "shou1", "shou2")
kPartyGirlParts = [picture(f"{p}_tunv.png") for p in _GIRL_PARTS]
kPartyBatPigParts = [picture(f"{p}_bianfuzhu.png") for p in _BATPIG_PARTS]
kPartyOgreParts = [picture(f"{p}_shilaike.png") for p in _OGRE_PARTS]
kPartyGirlPetParts = [picture(f"{p}_xiaotunv.png") for p in _PET_PARTS]
kPartyBatPigPetParts = [picture(f"{p}_xiaobianfu.png") for p in _PET_PARTS]
kPartyOgrePetParts = [picture(f"{p}_xiaoshilaike.png") for p in _PET_PARTS]

# The speech bubbles and what their children show: wish 0 to 5.
kPartyBubble = picture("qipao_party.png")
kPartyWishes = [picture(f"qipao_{w}_party.png") for w in ("dangao", "bingjiling", "binggan", "guozhi", "cha", "yinyue")]

# The food on the bar, with its empty places and counters.
kPartyCake = picture("dangao_party.png")
kPartyIceCreamParts = [picture(f"{p}_party.png") for p in
                       ("bingjilingbei", "bingjilingqiu", "dannaiyou", "guojiang", "jianguo", "qiaokeli", "shuiguoding",
                        "bingjilingbei_qianceng")]
kPartyCookies = picture("binggan_party.png")
kPartyJuice = picture("guozhi_party.png")
kPartyTeapot = picture("chahu_party.png")
kPartyTeaCup = picture("chabei_party.png")
kPartyFoodGhosts = [picture(f"{f}xuying_party.png") for f in ("dangao", "bingqiling", "quqibinggan", "guozhi", "chahu")]
kPartyCounter = picture("shuzidi_party.png")
kPartyDigits = [picture(f"{d}_shuzi.png") for d in range(10)]
kPartyPiano = picture("gangqin_party.png")
kPartyMusicNotes = platform_particles("music_2")
kPartyNote = picture("yinfu_party.png")
# The drinks as a guest finishes them: the juice in three levels, the tea.
kPartyJuiceGlass = picture("guozhibei_party.png")
kPartyJuiceLevels = [picture(f"hunhezhi{n}_{k}_party.png") for n in (1, 2, 3) for k in (1, 2)]
kPartyTeaLevel = picture("chashui_party.png")

# The nodes the party looks up: the food slots (touched, dragged, empty place)...
kPartyCakeNode = kPartyBarLayout.node("dangao_cooking")
kPartyIceCreamNode = kPartyBarLayout.node("bingjiling")
kPartyCookiesNode = kPartyBarLayout.node("binggan")
kPartyJuiceNode = kPartyBarLayout.node("guozhi")
kPartyTeapotNode = kPartyBarLayout.node("cha")
kPartyTeaCupNode = kPartyBarLayout.node("cha/chabei")
kPartyCakeGhostNode = kPartyBarLayout.node("dangaoxuying_party")
kPartyIceCreamGhostNode = kPartyBarLayout.node("bingqilingxuying_party")
kPartyCookiesGhostNode = kPartyBarLayout.node("quqibingganxuying_party")
kPartyJuiceGhostNode = kPartyBarLayout.node("guozhixuying_party")
kPartyTeaGhostNode = kPartyBarLayout.node("chahuxuying_party")
kPartyPianoNode = kPartyBarLayout.node("gangqin_party")
kPartyCounterDigitNode = kPartyBarLayout.node("shuzi1_party/0_shuzi")
# ...the ice cream's layers, as the flight fades them...
kPartyIceCreamCupFront = kPartyBarLayout.node("bingjiling/bingjilingbei_qianceng_cooking")
kPartyIceCreamScoops = kPartyBarLayout.node("bingjiling/bingjilingqiu_cooking")
kPartyIceCreamCream = kPartyBarLayout.node("bingjiling/bingjilingqiu_dannaiyou_cooking")
kPartyIceCreamToppings = [kPartyBarLayout.node(f"bingjiling/bingjilingqiu_{t}_cooking")
                          for t in ("guojiang", "jianguo", "qiaokeli", "shuiguoding")]
# ...and the drinks a guest holds, with their levels.
kPartyJuiceTarget = kPartyTableLayout.node("guozhi_target")
kPartyJuiceTargetLevels = [kPartyTableLayout.node(f"guozhi_target/hunhezhi{n}_{k}_cooking")
                           for n in (3, 2, 1) for k in (1, 2)]
kPartyTeaTarget = kPartyTableLayout.node("chabei_target")
kPartyTeaTargetLevel = kPartyTableLayout.node("chabei_target/chashui_cooking")
# The first chair's spot, where the girl sits (the others sit at the spots tagged 552 and 559).
kPartyFirstSeatNode = kPartyTableLayout.node("yizi/yizixuying_buzhi")
