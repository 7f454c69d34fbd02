"""The machines that no player drives, from above and facing right."""

from art.tanks.overhead import Model, Treads, both_sides, cannon, finished, symmetric, workshop
from art.tanks.paints import GUARD_PAINT
from art.tanks.parts import rounded
from tools import svg
from tools.palette import ACTION, ENEMY, INK, SILVER, Colour

_WOOD = Colour("#D69A52", "#F2C484", "#8F5B26")
_CONCRETE = Colour("#B4B8C4", "#DEE1EA", "#7C8196")


def _octagon(radius):
    return rounded(3, *(svg.polar(radius, 22.5 + 45 * corner) for corner in range(8)))


def _hazard(data):
    stripes = "".join(f"M{x} -70l-70 140" for x in range(-60, 140, 14))
    return svg.path(data, ACTION, 0) + svg.clipped(data, svg.line(stripes, INK, 5)) + svg.path(data, "none", 2.5)


def _crate(w):
    corner = w.plate("M-44-44H-24V-35H-35V-24H-44Z", w.metal)
    hull = [
        w.block(-42, -42, 84, 84, _WOOD),
        svg.rect(-31, -31, 62, 62, _WOOD.dark, 2, 3),
        w.seam("M-15-30V30M0-30V30M15-30V30"),
        svg.line("M-28-28L28 28M28-28L-28 28", _WOOD, 10, 2),
        (svg.group(corner, rotate=turn) for turn in range(0, 360, 90)),
        w.ball(0, 0, 15, ACTION),
        svg.star(0, 0, 10, _WOOD.dark, outline=0),
    ]
    return Model(hull, hull_size=(96, 96))


def _drone(w):
    blade = w.plate("M-10-24L-5-42Q10-43 21-35L12-22Z", w.metal) + svg.circle(6, -34, 2.5, w.glow, 0)
    rotor = svg.group(svg.group(blade, rotate=turn) for turn in range(0, 360, 90))
    hull = [svg.circle(0, 0, 34, "none", 0, stroke=w.glow, stroke_width=5, opacity=0.6), w.ball(0, 0, 28, w.trim)]
    turret = [w.armour(svg.circle_data(0, 0, 23)), w.vents(-15, -7, 14, 1), w.ball(6, 0, 13, w.trim), w.lamp(7, 0, 8)]
    gun = both_sides(w.tube(10, 44, 8, w.metal, -10))
    return Model(hull, None, turret, gun, 44, w.glow, rotor, hull_size=(92, 92), turret_size=(60, 60))


def _raider(w):
    hull = [
        svg.line("M-29-30V30M30-30V30", w.metal, 5, 3),
        svg.line("M44-19Q56 0 44 19", w.metal, 5, 3),
        w.armour(symmetric(6, (-42, -22), (6, -24), (47, -13)), svg.line("M10-5H50M10 5H50", ENEMY, 5)),
        both_sides(w.lamp(38, -12, 4)),
        w.block(-52, -27, 13, 54, ENEMY),
    ]
    turret = [w.ball(0, 0, 17, w.trim), w.plate("M8-19Q26 0 8 19L3 13Q14 0 3-13Z", w.main), w.lamp(-3, 0, 5)]
    gun = w.tube(6, 54, 8, w.metal) + w.tube(46, 57, 12, w.trim)
    return Model(hull, Treads(32, 20, [(-27, 33), (30, 31)]), turret, gun, 57, turret_size=(60, 60))


def _warden(w):
    hull = [
        both_sides(w.tube(-60, -40, 13, w.metal, -16)),
        w.armour(symmetric(5, (-51, -31), (38, -31), (55, -18))),
        w.vents(-44, -14, 28, 2),
        both_sides(w.block(-38, -53, 72, 21, w.main), w.block(-28, -48, 52, 9, ACTION), w.lamp(43, -19, 4)),
        w.plate(symmetric(2, (52, 0), (48, -13), (56, -13), (63, 0)), ACTION),
    ]
    turret = [
        w.plate(symmetric(4, (-33, -16), (-20, -30), (16, -30), (30, -20)), ACTION),
        w.armour(symmetric(4, (-26, -12), (-16, -23), (13, -23), (24, -15))),
        w.ball(-3, 0, 13, w.trim),
        w.lamp(-3, 0, 7),
    ]
    gun = both_sides(cannon(w, 66, 9, -16)) + cannon(w, 78, 11) + w.tube(58, 65, 18, ACTION)
    return Model(hull, Treads(112, 26, [(0, 39)]), turret, gun, 78, scale=1.42)


def _tower(w):
    buttress = w.block(-11, -59, 22, 20, w.main) + w.lamp(0, -51, 3.5)
    hull = [
        svg.shaded(_octagon(58), _CONCRETE, 5, w.outline),
        w.seam("".join("M0 0L{:.1f} {:.1f}".format(*svg.polar(56, 22.5 + 45 * side)) for side in range(8))),
        (svg.group(buttress, rotate=turn) for turn in range(45, 360, 90)),
        _hazard(_octagon(42)),
        w.ball(0, 0, 32, w.trim),
    ]
    turret = [
        both_sides(w.block(-22, -35, 42, 22, w.main), svg.rect(-12, -33, 7, 18, ENEMY, outline=0)),
        w.armour(symmetric(5, (-26, -15), (14, -15), (28, 0))),
        w.lamp(0, 0, 7),
    ]
    gun = both_sides(w.missile(44, y, 36, 9) for y in (-29, -19))
    return Model(hull, None, turret, gun, 40, hull_size=(124, 124), turret_size=(68, 86), gun_width=76, scale=1.5)


def _colossus(w):
    w.outline = 2.2  # it is shown much enlarged
    shoulder = w.block(-14, -55, 28, 26, w.trim) + w.ball(0, -43, 8, w.main) + w.lamp(0, -43, 3.5)
    hull = [
        both_sides(w.tube(-64, -46, 10, w.metal, y) + w.light_strip(f"M-61 {y - 2}v4", 2) for y in (-20, -7)),
        (w.spike(54, y, 13, 0, SILVER) for y in (-18, -6, 6, 18)),
        w.armour(symmetric(4, (-54, -26), (-40, -39), (38, -39), (54, -26))),
        both_sides(shoulder, w.block(-46, -48, 24, 13, ENEMY), w.block(22, -48, 24, 13, ENEMY)),
        _hazard(svg.box_data(46, -25, 10, 50, 2)),
        both_sides(w.light_strip("M-48-20L-37-31H-22M22-31H35L42-25", 1.8)),
        both_sides(w.rivets((-40, -41), (-28, -41), (28, -41), (40, -41))),
        w.vents(-48, -12, 24),
    ]
    turret = [
        (w.spike(*svg.polar(28, turn), 12, turn - 90, ENEMY) for turn in (205, 248, 292, 335)),
        w.plate(_octagon(34), w.trim),
        w.armour(_octagon(27)),
        w.ball(0, 0, 18, w.trim),
        w.lamp(0, 0, 12),
    ]
    rotor = svg.circle(0, 0, 36, "none", 0, stroke=w.glow, stroke_width=3, stroke_dasharray="18.27 10")
    gun = both_sides(cannon(w, 64, 9, -19)) + cannon(w, 76, 14) + w.light_strip("M40 0H57", 2.4)
    treads = Treads(46, 28, [(-35, 43), (35, 43)])
    return Model(hull, treads, turret, gun, 76, w.glow, rotor, turret_size=(84, 84), scale=2.6)


GUARDS = {
    "crate": _crate, "drone": _drone, "raider": _raider, "warden": _warden, "tower": _tower, "colossus": _colossus
}


def guard_model(name):
    return finished(GUARDS[name](workshop(GUARD_PAINT)))
