"""The dialog box: its layout, the pictures of its parts, and the parts the
dialog shows and touches."""

from wp.names import layout, picture

kDialogLayout = layout("duihuakuang.csb")

kDialogPanel = picture("bg_duihuakuang.png")
kFoodShortMessage = picture("foodnoenough1_duihuakuang.png")
kFoodShortButton = picture("foodnoenough2_duihuakuang.png")
kFoodGoneMessage = picture("foodrunout1_duihuakuang.png")
kFoodGoneButton = picture("foodrunout2_duihuakuang.png")
kFoodGoneClose = picture("foodrunout3_duihuakuang.png")
kReadyMessage = picture("readytogo1_duihuakuang.png")
kReadyButton = picture("readytogo2_duihuakuang.png")

# The parts of "duihuakuang.csb", children of its root, hidden until a dialog
# shows them: food is missing (cook!), food has run out (more! or close),
# ready for the party but something is left to do (let's go!).
kFoodShortMessageNode = kDialogLayout.node("foodnoenough1_duihuakuang")
kFoodShortButtonNode = kDialogLayout.node("foodnoenough2_duihuakuang")
kFoodGoneMessageNode = kDialogLayout.node("foodrunout1_duihuakuang")
kFoodGoneButtonNode = kDialogLayout.node("foodrunout2_duihuakuang")
kFoodGoneCloseNode = kDialogLayout.node("foodrunout3_duihuakuang")
kReadyMessageNode = kDialogLayout.node("readytogo1_duihuakuang")
kReadyButtonNode = kDialogLayout.node("readytogo2_duihuakuang")
kDialogParts = [kFoodShortMessageNode, kFoodShortButtonNode, kFoodGoneMessageNode, kFoodGoneButtonNode,
                kFoodGoneCloseNode, kReadyMessageNode, kReadyButtonNode]
