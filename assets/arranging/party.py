"""The party's skeletal animations: the three guests with their movements
by index (0 idle "daiji", 1 looking forward to food, 2 eating, 3 looking
forward to a drink, 4 drinking, 5 to 7 idle variations, 5 also the shrug
after an offer not wished for), and their pets with an idle and their acts.
The smoke they vanish in is the yard's ("yanwu", assets/clearing)."""

from wp import jobs as wpjobs
from wp import palette as P
from wp import rig

from arranging import characters as C
from arranging import names as N


class Guest:
    """One guest's parts (draw, box, options), bones and movements."""

    def __init__(self, name, pictures, mouth_bone, eat, drink, variations, head, body, mouth, sides, arms, neck,
                 side_parent, side_at, arm_at, mouth_at, side_z=0):
        self.name, self.pictures, self.mouth_bone = name, pictures, mouth_bone
        self.eat, self.drink, self.variations = eat, drink, variations
        self.head, self.body, self.mouth, self.sides, self.arms = head, body, mouth, sides, arms
        self.neck, self.side_parent, self.side_at, self.arm_at, self.side_z = neck, side_parent, side_at, arm_at, side_z
        self.mouth_at = mouth_at

    def parts(self):
        """(picture name, (canvas, ax, ay)) of every part."""
        p = self.pictures
        hd, hb = self.head
        bd, bb = self.body
        md, mb = self.mouth
        sd, sb = self.sides
        ac, ah = self.arms
        return [
            (p[0], C.part(hd, hb, open_=True)), (p[1], C.part(hd, hb, open_=False)),
            (p[2], C.part(md, mb, kind=0)), (p[3], C.part(md, mb, kind=1)), (p[4], C.part(md, mb, kind=2)),
            (p[5], C.part(sd, sb, side=-1)), (p[6], C.part(sd, sb, side=1)),
            (p[7], C.part(bd, bb)),
            (p[8], C.part(C.arm, C.ARM_BOX, colours=ac, hand=ah, side=-1)),
            (p[9], C.part(C.arm, C.ARM_BOX, colours=ac, hand=ah, side=1)),
        ]

    def bones(self):
        d = {name: (name, ax, ay) for name, (_, ax, ay) in self.parts()}
        p = self.pictures
        sx, sy = self.side_at
        ax, ay = self.arm_at
        return [
            rig.bone("shenti", *self.neck, z=1, pictures=[d[p[7]]]),
            rig.bone("shou1", -ax, ay, parent="shenti", z=2, rotation=18, pictures=[d[p[8]]]),
            rig.bone("shou2", ax, ay, parent="shenti", z=2, rotation=-18, pictures=[d[p[9]]]),
            rig.bone("tou", 0, 0, parent="shenti", z=3, pictures=[d[p[0]], d[p[1]]]),
            rig.bone(self.mouth_bone, 0, self.mouth_at, parent="tou", z=4, pictures=[d[p[2]], d[p[3]], d[p[4]]]),
            rig.bone("erduo1", -sx, sy, parent=self.side_parent, z=self.side_z, rotation=-8, pictures=[d[p[5]]]),
            rig.bone("erduo2", sx, sy, parent=self.side_parent, z=self.side_z, rotation=8, pictures=[d[p[6]]]),
        ]

    def movements(self):
        m = self.mouth_bone
        e = "easeInOut"
        ny = self.neck[1]
        idle = rig.movement("daiji", 48, {
            "tou": _idle_head(),
            "shenti": [(0, {"y": ny, "easing": e}), (24, {"y": ny + 4, "easing": e}), (48, {"y": ny})],
            "erduo1": [(0, {"rotation": -8, "easing": e}), (24, {"rotation": -14, "easing": e}), (48, {"rotation": -8})],
            "erduo2": [(0, {"rotation": 8, "easing": e}), (24, {"rotation": 14, "easing": e}), (48, {"rotation": 8})],
        }, loop=True)
        wants_food = rig.movement("dengchi", 24, {
            m: [(0, {"display": 1})],
            "tou": [(0, {"rotation": -4, "y": 0, "easing": e}), (12, {"rotation": 4, "y": 8, "easing": e}),
                    (24, {"rotation": -4, "y": 0})],
            "shou1": [(0, {"rotation": 130, "easing": e}), (12, {"rotation": 150, "easing": e}), (24, {"rotation": 130})],
            "shou2": [(0, {"rotation": -130, "easing": e}), (12, {"rotation": -150, "easing": e}), (24, {"rotation": -130})],
        }, loop=True)
        eats = rig.movement(self.eat, 36, {
            m: [(f, {"display": 1 if (f // 4) % 2 == 0 else 0, "easing": "step"}) for f in range(0, 28, 4)]
               + [(28, {"display": 0, "easing": "step"}), (36, {"display": 0})],
            "tou": [(0, {"rotation": 0, "display": 0, "easing": e}), (8, {"rotation": 5, "easing": e}),
                    (16, {"rotation": -5, "easing": e}), (24, {"rotation": 5, "easing": e}),
                    (28, {"rotation": 0, "display": 1, "easing": "step"}), (36, {"display": 1})],
            "shou1": [(0, {"rotation": 60, "easing": e}), (18, {"rotation": 40, "easing": e}), (36, {"rotation": 18})],
            "shou2": [(0, {"rotation": -60, "easing": e}), (18, {"rotation": -40, "easing": e}), (36, {"rotation": -18})],
        })
        wants_drink = rig.movement("denghe", 24, {
            m: [(0, {"display": 2})],
            "tou": [(0, {"rotation": 8, "easing": e}), (12, {"rotation": 12, "easing": e}), (24, {"rotation": 8})],
            "shou2": [(0, {"rotation": -100, "easing": e}), (12, {"rotation": -120, "easing": e}), (24, {"rotation": -100})],
        }, loop=True)
        drinks = rig.movement(self.drink, 36, {
            m: [(0, {"display": 2, "easing": "step"}), (26, {"display": 0, "easing": "step"}), (36, {"display": 0})],
            "tou": [(0, {"rotation": 0, "display": 0, "easing": e}), (12, {"rotation": -14, "easing": e}),
                    (24, {"rotation": -14, "easing": e}), (30, {"rotation": 0, "display": 1, "easing": "step"}),
                    (36, {"display": 1})],
            "shou2": [(0, {"rotation": -90, "easing": e}), (24, {"rotation": -150, "easing": e}), (36, {"rotation": -18})],
        })
        shrug = rig.movement("yaotou", 36, {
            m: [(0, {"display": 2})],
            "tou": [(0, {"rotation": 0, "easing": e}), (6, {"rotation": -12, "easing": e}), (12, {"rotation": 12, "easing": e}),
                    (18, {"rotation": -12, "easing": e}), (24, {"rotation": 12, "easing": e}), (36, {"rotation": 0})],
            "shou1": [(0, {"rotation": 18, "easing": e}), (12, {"rotation": 70, "easing": e}), (30, {"rotation": 70, "easing": e}),
                      (36, {"rotation": 18})],
            "shou2": [(0, {"rotation": -18, "easing": e}), (12, {"rotation": -70, "easing": e}), (30, {"rotation": -70, "easing": e}),
                      (36, {"rotation": -18})],
        })
        wave = rig.movement("zhaoshou", 36, {
            m: [(0, {"display": 1})],
            "shou2": [(0, {"rotation": -18, "easing": e}), (6, {"rotation": -150, "easing": e}), (12, {"rotation": -120, "easing": e}),
                      (18, {"rotation": -160, "easing": e}), (24, {"rotation": -120, "easing": e}), (36, {"rotation": -18})],
            "tou": [(0, {"rotation": 0, "easing": e}), (18, {"rotation": 6, "easing": e}), (36, {"rotation": 0})],
        })
        hop = rig.movement("tiao", 36, {
            "shenti": [(0, {"y": ny, "easing": e}), (8, {"y": ny - 8, "scaleY": 0.94, "easing": e}),
                       (16, {"y": ny + 30, "scaleY": 1.04, "easing": e}), (24, {"y": ny, "easing": e}), (36, {"y": ny})],
            "erduo1": [(0, {"rotation": -8, "easing": e}), (16, {"rotation": -30, "easing": e}), (28, {"rotation": 6, "easing": e}),
                       (36, {"rotation": -8})],
            "erduo2": [(0, {"rotation": 8, "easing": e}), (16, {"rotation": 30, "easing": e}), (28, {"rotation": -6, "easing": e}),
                       (36, {"rotation": 8})],
            "tou": [(0, {"display": 1, "easing": "step"}), (30, {"display": 0})],
        })
        return [idle, wants_food, eats, wants_drink, drinks, shrug, wave, hop][:5 + self.variations]

    def jobs(self, anim):
        out = [wpjobs.picture(name, canvas) for name, (canvas, _, _) in self.parts()]
        out.append(rig.armature(anim, self.bones(), self.movements()))
        return out


def _idle_head():
    """The head's idle: a gentle sway and a blink near the end."""
    e = "easeInOut"
    return [(0, {"rotation": 0, "display": 0, "easing": e}), (12, {"rotation": 3, "easing": e}),
            (36, {"rotation": -3, "easing": e}), (40, {"display": 1, "easing": "step"}),
            (44, {"display": 0, "easing": "step"}), (48, {"rotation": 0, "display": 0})]



GIRL = Guest("tunv", N.kPartyGirlParts, N.kPartyGirlMouth, N.kPartyGirlEats, N.kPartyGirlDrinks, 3,
             head=(C.girl_head, (-74, -136, 148, 142)), body=(C.girl_body, (-74, -10, 148, 124)),
             mouth=(C.mouth, C.MOUTH_BOX), sides=(C.girl_ear, (-30, -132, 60, 138)), arms=(P.PINK, C.FUR),
             neck=(0, 30), side_parent="tou", side_at=(28, 100), arm_at=(50, -8), mouth_at=28)
BATPIG = Guest("bianfuzhu", N.kPartyBatPigParts, N.kPartyBatPigMouth, N.kPartyBatPigEats, N.kPartyBatPigDrinks, 3,
               head=(C.batpig_head, (-78, -160, 156, 166)), body=(C.batpig_body, (-78, -14, 156, 128)),
               mouth=(C.mouth, C.MOUTH_BOX), sides=(C.batpig_wing, (-148, -70, 296, 92)), arms=(C.BAT, C.PIG),
               neck=(0, 70), side_parent="shenti", side_at=(40, -30), arm_at=(56, -22), mouth_at=24)
OGRE = Guest("shilaike", N.kPartyOgreParts, N.kPartyOgreMouth, N.kPartyOgreEats, N.kPartyOgreDrinks, 2,
             head=(C.ogre_head, (-92, -194, 184, 200)), body=(C.ogre_body, (-106, -8, 212, 172)),
             mouth=(C.ogre_mouth, C.MOUTH_BOX), sides=(C.ogre_ear, (-52, -26, 104, 52)), arms=(C.OGRE, C.OGRE),
             neck=(0, 250), side_parent="tou", side_at=(82, 80), arm_at=(92, -20), mouth_at=34)



# The party scales pets by a third; this makes them stand a good head above the table's edge.
PET_SCALE = 2.0


class Pet:
    """A pet, drawn three times as large as it shows (the party scales it by a third)."""

    def __init__(self, pictures, body, head, limbs, head_at, limb_at, acts):
        self.pictures, self.body, self.head, self.limbs = pictures, body, head, limbs
        self.head_at, self.limb_at, self.acts = head_at, limb_at, acts

    def parts(self):
        p = self.pictures
        (bd, bb), (hd, hb), (ld, lb, lo) = self.body, self.head, self.limbs
        return [(p[0], C.part(bd, bb)), (p[1], C.part(hd, hb, open_=True)), (p[2], C.part(hd, hb, open_=False)),
                (p[3], C.part(ld, lb, side=-1, **lo)), (p[4], C.part(ld, lb, side=1, **lo))]

    def bones(self):
        d = {name: (name, ax, ay) for name, (_, ax, ay) in self.parts()}
        p = self.pictures
        lx, ly = self.limb_at
        return [rig.bone("xiao", 0, 0, scale=PET_SCALE),
                rig.bone("shenti", 0, 0, parent="xiao", z=1, pictures=[d[p[0]]]),
                rig.bone("shou1", -lx, ly, parent="shenti", z=0, pictures=[d[p[3]]]),
                rig.bone("shou2", lx, ly, parent="shenti", z=0, pictures=[d[p[4]]]),
                rig.bone("tou", *self.head_at, parent="shenti", z=2, pictures=[d[p[1]], d[p[2]]])]

    def movements(self):
        e = "easeInOut"
        hx, hy = self.head_at
        idle = rig.movement("daiji", 48, {
            "shenti": [(0, {"scaleY": 1, "easing": e}), (24, {"scaleY": 0.96, "easing": e}), (48, {"scaleY": 1})],
            "tou": _idle_head()}, loop=True)
        jump = rig.movement("tiao", 36, {
            "shenti": [(0, {"y": 0, "easing": e}), (6, {"y": -10, "scaleY": 0.85, "scaleX": 1.1, "easing": e}),
                       (16, {"y": 220, "scaleY": 1.08, "scaleX": 0.95, "easing": e}), (26, {"y": 0, "scaleY": 0.9, "easing": e}),
                       (36, {"y": 0})],
            "shou1": [(0, {"rotation": 0, "easing": e}), (16, {"rotation": 140, "easing": e}), (36, {"rotation": 0})],
            "shou2": [(0, {"rotation": 0, "easing": e}), (16, {"rotation": -140, "easing": e}), (36, {"rotation": 0})],
            "tou": [(0, {"display": 0, "easing": "step"}), (12, {"display": 1, "easing": "step"}), (30, {"display": 0})]})
        # A twirl on the spot: the pet turns round twice as it hops.
        spin = rig.movement("zhuan", 48, {
            "shenti": [(0, {"scaleX": 1, "y": 0, "easing": e}), (12, {"scaleX": -1, "y": 80, "easing": e}),
                       (24, {"scaleX": 1, "y": 0, "easing": e}), (36, {"scaleX": -1, "y": 80, "easing": e}),
                       (48, {"scaleX": 1, "y": 0})]})
        dance = rig.movement("tiaowu", 48, {
            "shenti": [(f, {"rotation": (-14 if (f // 12) % 2 else 14), "easing": e}) for f in range(0, 48, 12)]
                      + [(48, {"rotation": 0})],
            "shou1": [(f, {"rotation": (150 if (f // 12) % 2 else 40), "easing": e}) for f in range(0, 48, 12)]
                     + [(48, {"rotation": 0})],
            "shou2": [(f, {"rotation": (-40 if (f // 12) % 2 else -150), "easing": e}) for f in range(0, 48, 12)]
                     + [(48, {"rotation": 0})],
            "tou": [(0, {"y": hy, "easing": e}), (24, {"y": hy + 20, "easing": e}), (48, {"y": hy})]})
        clap = rig.movement("paishou", 36, {
            "shou1": [(f, {"rotation": (-40 if (f // 6) % 2 else -90), "easing": e}) for f in range(0, 36, 6)]
                     + [(36, {"rotation": 0})],
            "shou2": [(f, {"rotation": (40 if (f // 6) % 2 else 90), "easing": e}) for f in range(0, 36, 6)]
                     + [(36, {"rotation": 0})],
            "tou": [(0, {"rotation": 0, "display": 1, "easing": e}), (18, {"rotation": 8, "easing": e}),
                    (36, {"rotation": 0, "display": 0})]})
        return [idle, jump, spin, dance, clap][:1 + self.acts]

    def jobs(self, anim):
        out = [wpjobs.picture(name, canvas) for name, (canvas, _, _) in self.parts()]
        out.append(rig.armature(anim, self.bones(), self.movements()))
        return out


_LIMB_BOX = (-50, -20, 100, 120)
_WING_BOX = (-240, -116, 480, 150)
BUNNY = Pet(N.kPartyGirlPetParts, (C.pet_bunny_body, (-170, -256, 312, 268)), (C.pet_bunny_head, (-118, -316, 236, 326)),
            (C.pet_limb, _LIMB_BOX, {"colours": C.FUR}), (0, 190), (96, 150), 4)
BAT = Pet(N.kPartyBatPigPetParts, (C.pet_bat_body, (-112, -212, 224, 224)), (C.pet_bat_head, (-110, -254, 220, 264)),
          (C.pet_wing, _WING_BOX, {}), (0, 170), (70, 130), 4)
LITTLE_OGRE = Pet(N.kPartyOgrePetParts, (C.pet_ogre_body, (-122, -212, 244, 224)),
                  (C.pet_ogre_head, (-146, -236, 292, 246)), (C.pet_limb, _LIMB_BOX, {"colours": C.OGRE}), (0, 180),
                  (100, 120), 2)


def jobs(ctx):
    out = []
    for guest, anim in ((GIRL, N.kPartyGirl), (BATPIG, N.kPartyBatPig), (OGRE, N.kPartyOgre)):
        out += guest.jobs(anim)
    for pet, anim in ((BUNNY, N.kPartyGirlPet), (BAT, N.kPartyBatPigPet), (LITTLE_OGRE, N.kPartyOgrePet)):
        out += pet.jobs(anim)
    return out
