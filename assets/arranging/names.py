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
