"""The shop: the shelves with the goods, the shopping list with its ticks and
the dark cover, and the witch with her basket."""

from sounds import names as S
from wp.names import animation, layout, picture

kShopShelvesLayout = layout("chaoshi.csb")
kShopListLayout = layout("chaoshi_qingdan.csb")
kShopWitch = animation("xiaomonv")  # movements 0 happy, 1 waiting
kLandingEffect = S.kBallCatchEffect  # a good lands in the basket

# ---- pictures ---------------------------------------------------------------------
kShopWall = picture("bg_chaoshi_shangcheng.png")
kShopShelves = picture("huojia_shangcheng.png")
kShopList = picture("qingdan_shangcheng.png")
kShopListTick = picture("dui_shangcheng.png")
kShopCover = picture("touminghei_shangcheng.png")
kShopBasketFront = picture("lanzi_shangcheng.png")
kShopBasketBack = picture("lanzihou_shangcheng.png")
# The goods on the shelves; the first ten are on the shopping list.
kShopTeapot = picture("chahu_shangcheng.png")
kShopKnife = picture("dao_shangcheng.png")
kShopFork = picture("chazi_shangcheng.png")
kShopSpoon = picture("shaozi_shangcheng.png")
kShopPlate = picture("panzi_shangcheng.png")
kShopCoffeeCup = picture("kafeibei_shangcheng.png")
kShopGlass = picture("gaojiaobei_shangcheng.png")
kShopTablecloth = picture("zhuobu_shangcheng.png")
kShopChair = picture("yizi_shangcheng.png")
kShopFlowers = picture("hua_shangcheng.png")
kShopCakeStand = picture("dangaojia_shangcheng.png")
kShopTable = picture("zhuozi_shangcheng.png")
kShopCandles = picture("lazhu_shangcheng.png")
# The parts of the witch's animation.
kShopWitchLegs = picture("tui_shangcheng.png")
kShopWitchBody = picture("shenti_shangcheng.png")
kShopWitchLeftArm = picture("shou1_shangcheng.png")
kShopWitchRightArm = picture("shou2_shangcheng.png")
kShopWitchWand = picture("mofabang_shangcheng.png")
kShopWitchHead = picture("tou_shangcheng.png")
kShopWitchHat = picture("maozi_shangcheng.png")
# ---- what the shop looks up --------------------------------------------------------
# The shelves, a child of the root; the goods are its children.
kShelvesNode = kShopShelvesLayout.node("bg_shangcheng")
# The shopping list: each good on the shelves, its tick on the paper list
# ("_" and the good's name) and the bone that shows it in the basket, in one order.
_LIST = (("chahu", "Layer14"), ("dao", "Layer12"), ("chazi", "Layer13"), ("panzi", "Layer18"),
         ("shaozi", "Layer11"), ("kafeibei", "Layer15"), ("gaojiaobei", "Layer19"), ("zhuobu", "Layer16"),
         ("yizi", "Layer17"), ("hua", "Layer29"))
# The first, the teapot, is the good that opens the shop.
kTeapotNode = kShopShelvesLayout.node("bg_shangcheng/chahu_shangcheng")
kListGoodNodes = [kTeapotNode] + [kShopShelvesLayout.node(f"bg_shangcheng/{g}_shangcheng") for g, _ in _LIST[1:]]
kListTickNodes = [kShopListLayout.node(f"qingdan/_{g}_shangcheng") for g, _ in _LIST]
kListBasketBones = [kShopWitch.bone(b) for _, b in _LIST]
# The goods as the basket shows them, in the list's order.
kShopBasketGoods = [picture(f"lanzi_{g}_shangcheng.png") for g, _ in _LIST]
# The paper list and the dark cover over the shop, children of the root.
kListNode = kShopListLayout.node("qingdan")
kCoverNode = kShopListLayout.node("touminghei")
# The basket: the drop target.
kBasketBone = kShopWitch.bone("Layer33")
