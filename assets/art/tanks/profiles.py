"""The players' tanks from the side, facing right: about 700 wide and standing on the origin."""

from typing import NamedTuple

from art.tanks.parts import Workshop, rounded
from tools import svg
from tools.palette import ACTION, DISABLED, FIRE, INK, SILVER, STEEL, TRACK, WHITE

_OUTLINE = 8


class Profile(NamedTuple):
    """Each part is drawn where it stands, but for the gun, which starts at the origin and points right."""

    gear: str  # the same in every skin
    hull: str
    turret: str
    gun: str
    pivot: tuple  # of the gun
    length: float  # of the gun
    mast: tuple  # where the pennant stands
    exhaust: tuple
    elevation: float = 4  # degrees
    flash: str = FIRE


def pennant_mast():
    return svg.line("M0 0V-104", SILVER, 4, 3.5) + svg.circle(0, -108, 7, ACTION, 4)


def pennant(sway=0):
    """Flies to the left of the top of its mast."""
    cloth = f"M-3-100Q-34 {-100 + sway} -50 {-91 + sway / 2}T-92 {-80 - sway}"
    cloth += f"Q-66 {-74 - sway} -46 {-68 + sway / 2}T-3-58Z"
    return svg.shaded(cloth, ACTION, 6, 5)


def _wheel(x, y, radius):
    bolts = (svg.circle(*svg.polar(radius * 0.48, turn, x, y), radius * 0.07, INK, 0) for turn in range(0, 360, 60))
    rim = svg.shaded(svg.circle_data(x, y, radius * 0.72), STEEL, radius * 0.1, 4)
    return svg.circle(x, y, radius, DISABLED, 6) + rim + svg.group(bolts) + svg.circle(x, y, radius * 0.24, SILVER, 4)


def _track(left, right, height, wheels, rake=0):
    """A belt around road wheels. With a `rake` its ends rise from the ground, over a small wheel each."""
    top, bottom = -height, -9
    if rake:
        knee = top + height * 0.5
        corners = (left, top), (right, top), (right, knee), (right - rake, bottom), (left + rake, bottom), (left, knee)
        belt = rounded(36, *corners)
    else:
        belt = svg.box_data(left, top, right - left, bottom - top, (bottom - top) / 2)
    first, last = (left + rake + 26, right - rake - 26) if rake else (left + height / 2 - 4, right - height / 2 + 4)
    step = (last - first) / (wheels - 1)
    radius = min(step / 2 - 2, height / 2 - 17)
    road = (_wheel(first + step * index, bottom - 12 - radius, radius) for index in range(wheels))
    idlers = (_wheel(x, top + 46, 29) for x in (left + 42, right - 42) if rake)
    cleats = svg.path(belt, "none", 0, stroke=DISABLED.light, stroke_width=11, stroke_dasharray="19 9")
    return svg.group(svg.path(belt, TRACK.dark, 22), cleats, idlers, road)


def _hatch(w, x, y, width):
    handle = svg.line(f"M{x + width * 0.35} {y - 26}v-12h{width * 0.3}v12", w.metal, 4, 4)
    return handle + w.block(x, y - 28, width, 40, w.trim, 14)


def _glass(w, data, glint):
    return svg.shaded(data, w.glow, 8, 6) + svg.line(glint, WHITE, 6, opacity=0.9)


def _ironside(w):
    def skirt(x):
        return w.block(x, -158, 100, 58, w.trim, 12) + w.rivets((x + 18, -138), (x + 82, -138))

    hull = [
        w.tube(-332, -270, 28, w.metal, -170),
        w.block(-286, -268, 84, 56, w.metal, 16),
        w.seam("M-264-264v44M-224-264v44"),
        w.armour(rounded(16, (-304, -122), (-296, -196), (-262, -226), (156, -226), (274, -156), (274, -122))),
        w.vents(-250, -200, 22, 5),
        w.seam("M-130-222v62M120-222v62"),
        w.rivets((-108, -192), (98, -192)),
        (skirt(x) for x in range(-272, 200, 102)),
        w.block(176, -216, 46, 44, w.trim, 12),
        w.lamp(216, -194, 17),
    ]
    turret = [
        _hatch(w, -116, -366, 112),
        w.block(-244, -330, 64, 78, w.trim, 12),
        w.seam("M-240-304h50"),
        w.block(64, -338, 64, 100, w.trim, 22),
        w.block(-166, -238, 240, 30, TRACK),
        w.armour(rounded(24, (-192, -230), (-204, -304), (-164, -368), (30, -368), (92, -318), (102, -230))),
        svg.circle(-66, -296, 44, w.trim, 6),
        svg.star(-66, -295, 35, WHITE, outline=0),
        _glass(w, rounded(6, (6, -340), (34, -340), (62, -314), (6, -314)), "M17-329h12"),
        w.rivets((-168, -258), (-168, -300), (26, -258), (70, -258)),
    ]
    gun = [
        w.tube(0, 250, 44, w.metal),
        w.tube(10, 112, 60, w.main),
        w.tube(104, 126, 66, w.trim),
        w.block(216, -38, 74, 76, w.trim, 16),
        w.vents(238, -16, 32),
    ]
    return Profile(_track(-292, 256, 150, 5, 56), hull, turret, gun, (80, -288), 290, (-172, -350), (-334, -170))


def _nightjar(w):
    nose = svg.path("M150-230L360-120V-60H210L250-128Z", w.trim, 0)
    hull = [
        w.plate(rounded(8, (-190, -180), (-286, -286), (-340, -286), (-288, -160)), w.trim),
        w.light_strip("M-314-268L-276-206", 6),
        w.lamp(-326, -146, 15),
        w.tube(-326, -260, 46, w.metal, -146),
        w.armour(rounded(10, (-276, -96), (-300, -196), (-60, -214), (90, -196), (344, -112), (230, -84)), nose),
        w.seam("M40-198L84-90M110-186L146-128"),
        w.plate(rounded(8, (70, -122), (-150, -168), (-296, -168), (-226, -90), (-40, -90)), w.trim),
        w.light_strip("M-246-146H-154L-20-118", 7),
        w.light_strip("M196-140L262-120", 8),
    ]
    turret = [
        w.plate(rounded(6, (-100, -290), (-196, -372), (-246, -372), (-186, -250)), w.trim),
        w.block(-156, -226, 190, 30, TRACK),
        w.armour(rounded(14, (-176, -218), (-214, -280), (-120, -322), (-20, -316), (134, -252), (70, -218))),
        _glass(w, rounded(10, (-74, -300), (-20, -298), (66, -262), (-44, -262)), "M-48-287h28"),
        svg.line("M-168-272l22 16l-22 16M-138-272l22 16l-22 16", w.trim, 9),
    ]
    gun = [
        w.tube(0, 260, 20, w.metal),
        w.plate(rounded(6, (0, -24), (110, -22), (150, -10), (150, 10), (110, 22), (0, 24)), w.trim),
        w.light_strip("M64 0H122", 6),
        w.tube(206, 222, 32, w.main),
        w.spike(250, 0, 46, 0, w.glow),
    ]
    gear = _track(-270, 0, 116, 3) + _track(30, 220, 104, 2)
    return Profile(gear, hull, turret, gun, (70, -254), 296, (-110, -306), (-340, -146), 3, w.glow)


def _bulldog(w):
    def stack(x, top):
        pipe = w.block(x, top, 30, 100, w.metal) + w.seam(f"M{x + 4} {top + 40}h22")
        return pipe + w.block(x - 6, top - 4, 42, 24, w.trim)

    teeth = "M40-206" + "l17 30l17-30" * 6 + "Z"
    jaws = svg.rect(36, -212, 220, 46, INK, 18, 0) + svg.path(teeth, WHITE, 0)
    hull = [
        stack(-296, -296),
        stack(-250, -322),
        w.armour(rounded(26, (-318, -136), (-312, -254), (176, -254), (246, -206), (246, -136)), jaws),
        w.vents(-272, -222, 34, 5),
        w.block(-300, -168, 320, 50, w.trim, 14),
        w.rivets(*((x, -143) for x in range(-272, 0, 52))),
        w.tube(190, 270, 36, TRACK, -118),
        (w.spike(x, y, 54, turn, SILVER) for x, y, turn in ((276, -184, -14), (292, -124, 0), (292, -62, 8))),
        w.plate(rounded(12, (226, -232), (272, -226), (302, -130), (304, -22), (250, -30), (252, -130)), w.metal),
        w.rivets((258, -200), (276, -130), (278, -56)),
    ]
    turret = [
        (w.spike(x, y, 44, turn, SILVER) for x, y, turn in ((-166, -346, -148), (-114, -388, -116), (-48, -398, -88))),
        w.block(56, -366, 62, 104, w.trim, 22),
        w.armour("M-196-262Q-196-402-54-402Q92-402 96-262Z"),
        _glass(w, rounded(6, (-22, -356), (52, -332), (46, -310), (-14, -316)), "M-5-338l16 5"),
        svg.line("M-34-366L60-336", INK, 13),
        svg.line("M-140-338l20 34M-116-346l20 34M-92-354l20 34", w.trim, 8),
        w.block(-208, -286, 316, 42, w.trim, 16),
        (w.ball(x, -265, 11, SILVER) for x in range(-176, 90, 50)),
    ]
    gun = [
        w.plate("M0-32H110Q170-32 216-64V64Q170 32 110 32H0Z", w.metal),
        w.tube(56, 84, 78, w.main),
        w.tube(96, 114, 74, w.trim),
        w.block(206, -72, 36, 144, w.main, 16),
    ]
    return Profile(_track(-306, 236, 164, 4), hull, turret, gun, (86, -318), 242, (-176, -322), (-236, -330), 7)


def _tempest(w):
    def arch(x):
        fender = w.plate(f"M{x - 132} -74Q{x - 126} -158 {x} -158T{x + 132} -74Q{x} -112 {x - 132} -74Z", w.trim)
        return fender + w.light_strip(f"M{x - 70} -122Q{x} -140 {x + 70} -122", 7)

    def cell(x, top):
        jar = w.block(x, top, 36, 90, w.glow, 16) + svg.line(f"M{x + 22} {top + 26}l-10 14h12l-10 14", WHITE, 4)
        return jar + w.block(x - 4, top - 6, 44, 22, w.trim)

    stripe = svg.line("M-330-176Q0-216 300-156", w.trim, 15)
    hull = [
        cell(-290, -270),
        cell(-238, -292),
        w.armour("M-316-130Q-326-236-150-240H50Q250-232 292-132Q296-86 230-86H-260Q-314-86-316-130Z", stripe),
        arch(-170),
        arch(146),
        w.ball(-12, -140, 30, w.trim),
        w.lamp(-12, -140, 17),
    ]
    turret = [
        w.plate("M-110-350Q-170-420-238-408Q-186-366-176-280Z", w.trim),
        w.block(-156, -254, 230, 30, TRACK),
        w.ball(76, -300, 46, w.trim),
        w.armour("M-184-262Q-184-392-44-392T98-262Q98-244 74-244H-160Q-184-244-184-262Z"),
        w.ball(-48, -312, 54, w.trim),
        w.lamp(-48, -312, 39),
        svg.path("M-40-342L-66-306H-50L-56-282L-30-318H-46Z", w.trim, 0),
        w.light_strip("M28-346Q56-326 64-288", 7),
    ]
    gun = [
        w.tube(0, 240, 26, w.metal),
        w.light_strip("M70-26l20-20l14 26l22-18l16 22l20-14l18 20l26-14M70 28l24 16l14-24l20 16l20-20l18 14l30-12", 4),
        (w.block(56 + 42 * ring, -52 + 7 * ring, 24, 104 - 14 * ring, w.trim, 12) for ring in range(4)),
        w.lamp(246, 0, 31),
    ]
    gear = _track(-286, -54, 116, 2) + _track(30, 262, 116, 2)
    return Profile(gear, hull, turret, gun, (84, -300), 280, (-110, -350), (-320, -130), 5, w.glow)


def _hornet(w):
    bands = svg.line("".join(f"M{x}-260q-40 80 0 170" for x in (-220, -140, -60)), w.trim, 36)
    wing = svg.path("M-110-250Q-190-400-292-384Q-280-290-130-236Z", "#CFF1FF", 6, fill_opacity=0.85)
    hull = [
        w.spike(-290, -166, 58, 186, w.trim),
        w.plate("M230-150Q316-160 330-92Q290-118 230-108Z", w.trim),
        w.armour("M-304-166Q-280-240-140-236L30-222Q230-240 286-146Q290-108 240-108H-220Q-290-112-304-166Z", bands),
        _glass(w, "M150-202Q222-200 252-154Q170-146 150-202Z", "M180-186q22 2 36 14"),
        w.vents(50, -192, 28, 4),
        w.block(-236, -134, 460, 34, w.trim, 16),
        w.rivets(*((x, -117) for x in range(-206, 200, 66))),
    ]
    turret = [
        svg.group(wing, x=-20, y=-46, rotate=-12, scale=0.7),
        wing,
        w.seam("M-134-256L-264-366M-190-304l-50-6M-190-304l-8-46"),
        w.block(-136, -244, 190, 30, TRACK),
        w.armour(rounded(20, (-166, -234), (-150, -316), (-10, -330), (70, -290), (84, -234))),
        w.ball(-96, -274, 24, w.trim),
        w.lamp(-96, -274, 11),
    ]
    warning = svg.line("M196-70l-40 140M156-70l-40 140", w.trim, 18)
    gun = [
        (w.missile(300 - 14 * abs(row), 38 * row, 110, 32) for row in (-1, 1, 0)),
        w.block(-18, -48, 40, 96, w.metal),
        w.armour(svg.box_data(6, -64, 206, 128, 18), warning),
        w.block(196, -70, 26, 140, w.trim, 10),
        w.seam("M20-20H104M20 20H96"),
        w.rivets((30, -42), (30, 42)),
    ]
    return Profile(_track(-262, 246, 132, 6, 50), hull, turret, gun, (-4, -332), 300, (-74, -318), (-300, -130), 13)


def _longbow(w):
    hull = [
        svg.line("M-290-150L-330-96V-44", w.metal, 16, 6),
        w.block(-348, -52, 48, 22, w.trim),
        w.armour(rounded(12, (-312, -104), (-312, -200), (40, -200), (110, -178), (216, -130), (216, -104))),
        w.vents(-20, -178, 20, 5),
        w.plate(rounded(8, (-290, -140), (170, -140), (196, -92), (-270, -92)), w.trim),
        w.seam("".join(f"M{x}-136l16 40" for x in range(-200, 140, 90))),
        w.lamp(150, -164, 13),
    ]
    turret = [
        w.block(-166, -346, 26, 40, TRACK),
        w.tube(-200, -84, 34, w.metal, -356),
        w.tube(-104, -70, 46, w.trim, -356),
        w.lamp(-68, -356, 14),
        w.block(-262, -216, 210, 26, TRACK),
        w.armour(rounded(14, (-288, -208), (-296, -290), (-264, -324), (-90, -324), (-20, -282), (-20, -208))),
        w.block(-268, -282, 84, 48, TRACK),
        w.light_strip("M-248-268v20M-226-268v20M-204-268v20", 8),
        svg.line(svg.circle_data(-112, -264, 22) + "M-112-298v20m0 28v20M-146-264h20m28 0h20", WHITE, 6),
    ]
    rail = w.plate(rounded(4, (0, -30), (400, -26), (436, -8), (0, -8)), w.metal)
    limb = w.plate("M232-20Q224-76 140-92Q192-62 196-20Z", w.main)
    gun = [
        svg.mirrored(w.light_strip("M146-88L70-20", 3), limb, scale=(1, -1)),
        svg.rect(0, -10, 404, 20, INK, outline=0),
        svg.mirrored(rail, scale=(1, -1)),
        w.light_strip("M80 0H406", 8),
        w.tube(0, 84, 78, w.trim),
        (w.tube(x, x + width, 72, w.trim) for x, width in ((190, 46), (320, 20))),
    ]
    gear = _track(-300, 206, 118, 6, 44)
    return Profile(gear, hull, turret, gun, (-52, -272), 436, (-268, -314), (-316, -176), 8, w.glow)


_TANKS = {
    "ironside": _ironside,
    "nightjar": _nightjar,
    "bulldog": _bulldog,
    "tempest": _tempest,
    "hornet": _hornet,
    "longbow": _longbow,
}


def tank_profile(name, paint):
    profile = _TANKS[name](Workshop(paint, _OUTLINE, bevel=15, pattern_scale=4.4))
    return profile._replace(**{part: svg.group(getattr(profile, part)) for part in ("hull", "turret", "gun")})
