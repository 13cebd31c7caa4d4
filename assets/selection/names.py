"""House selection: the street of four houses, their little animations, and
the nodes of "xuanze.csb" the screen looks up."""

from wp.names import frames, layout, picture, platform_particles

kSelectionBackground = layout("BG_xuanze.csb")
kSelectionSky = picture("bg_xuanze.png")

kSelectionLayout = layout("xuanze.csb")
kStreet = picture("jiedao_xuanze.png")
kKitchenHouse = picture("bg_fangzi1_xuanze.png")
kYardHouse = picture("bg_fangzi2_xuanze.png")
kShopHouse = picture("bg_fangzi3_xuanze.png")
kPartyHouse = picture("fangzi4_xuanze.png")
kPartyHouseCover = picture("hei_fangzi4_xuanze.png")
kPartyHouseGlow = picture("bg_fangzi4_xuanze.png")
kKettleFrames = frames("chahu%d_fangzi1_xuanze.png", 8)
kFlowerPotFrames = frames("huafei%d_fangzi2_xuanze.png", 6)
kSprinkler = picture("shuisa_fangzi2_xuanze.png")
kWand = picture("mofabang_fangzi2_xuanze.png")
kShovel = picture("chanzi_fangzi2_xuanze.png")
kSoilFrames = frames("chanzi%d_fangzi2_xuanze.png", 3)
kWindowChair = picture("yizi_fangzi3_xuanze.png")
kWindowBush = picture("guanmu_fangzi3_xuanze.png")
kWindowVase = picture("huaping_fangzi3_xuanze.png")
kWindowKnife = picture("daozi_fangzi3_xuanze.png")
kWindowGoblet = picture("gaojiaobei_fangzi3_xuanze.png")
kWindowSpoon = picture("shaozi_fangzi3_xuanze.png")

kFountain = platform_particles("penshui")
kFountainDrop = picture("shuidi_xuanze.png")
kPoppers = platform_particles("lipao")
kPopperPieces = frames("pian%d_start.png", 15)

# ---- the nodes of "xuanze.csb" the screen looks up ---------------------------------------
# The four houses' groups, by house number 1 to 4 (kitchen, yard, shop, party).
kHouseNodes = [kSelectionLayout.node(f"fangjian{n}") for n in range(1, 5)]
# What a house is touched by, in its group.
kKitchenHouseNode = kSelectionLayout.node("fangjian1/bg_fangzi1_xuanze")
kYardHouseNode = kSelectionLayout.node("fangjian2/bg_fangzi2_xuanze")
kShopHouseNode = kSelectionLayout.node("fangjian3/bg_fangzi3_xuanze")
kPartyHouseNode = kSelectionLayout.node("fangjian4/fangzi4_xuanze")
# The party house's dark cover and its glow, children of the house.
kPartyHouseCoverNode = kSelectionLayout.node("fangjian4/fangzi4_xuanze/hei_fangzi4_xuanze")
kPartyHouseGlowNode = kSelectionLayout.node("fangjian4/fangzi4_xuanze/bg_fangzi4_xuanze")
# Frame animations, children of the root, hidden until the screen starts them.
kKettleNode = kSelectionLayout.node("chahu1_fangzi1_xuanze")
kFlowerPotNode = kSelectionLayout.node("huafei1_fangzi2_xuanze")
# House 2: the fountain's hose, the wand and the digging shovel with its soil.
kSprinklerNode = kSelectionLayout.node("fangjian2/shuisa_fangzi2_xuanze")
kWandNode = kSelectionLayout.node("fangjian2/mofabang_fangzi2_xuanze")
kShovelNode = kSelectionLayout.node("fangjian2/chanzi_fangzi2_xuanze")
kSoilNodes = [kSelectionLayout.node(f"fangjian2/chanzi{n}_fangzi2_xuanze") for n in range(1, 4)]
# House 3: the goods in the shop window, one of which pulses now and then.
kShopItemNodes = [kSelectionLayout.node(f"fangjian3/{item}_fangzi3_xuanze")
                  for item in ("yizi", "guanmu", "huaping", "daozi", "gaojiaobei", "shaozi")]
