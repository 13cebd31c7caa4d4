"""The rooms whose play is still to come."""

from wp.names import picture

# A picture of each room, by house index.
kRoomPictures = [picture("room_cooking.png"), picture("room_buzhi.png"), picture("room_party.png"),
                 picture("room_shangcheng.png"), picture("room_clearing.png")]
# Something to pick up and carry in those rooms.
kRoomPresent = picture("room_present.png")
