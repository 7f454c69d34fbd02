"""The players' tanks from above, facing right. Each is about 110 across; later stages add parts and are enlarged."""

from typing import NamedTuple

from art.tanks.parts import Workshop, rounded
from tools import svg
from tools.palette import ACTION, FIRE, INK, SILVER, TRACK, WHITE

STAGES = (1, 2, 3, 4)
_GROWTH = 0.07  # of its size, with each stage
_CLEAT_STEP = 12


class Treads(NamedTuple):
    length: float
    width: float
    spots: list  # the middles of those on one side

    def draw(self, phase=0):
        """One of them, `phase` of the way from one cleat to the next."""
        left, top = -self.length / 2, -self.width / 2
        belt = svg.box_data(left, top, self.length, self.width, 7)
        count = int(self.length / _CLEAT_STEP) + 1
        cleats = "".join(f"M{left + (step + phase) * _CLEAT_STEP:g} {top}v{self.width}" for step in range(-1, count))
        links = svg.clipped(belt, svg.line(cleats, "#69739A", 4.5))
        return svg.path(belt, TRACK, 0) + links + svg.path(belt, "none", 3.5)

    def places(self):
        return [(x, y * side) for x, y in self.spots for side in (-1, 1)]


class Model(NamedTuple):
    """The hull and the treads turn with the driving; the turret and the gun, which lies under it, with the aim."""

    hull: str
    treads: Treads = None
    turret: str = ""
    gun: str = ""
    tip: float = 0  # where the gun ends
    flash: str = FIRE
    rotor: str = ""  # spins under the turret
    hull_size: tuple = (140, 124)
    turret_size: tuple = (104, 104)
    gun_width: float = 56
    scale: float = 1


def workshop(paint):
    return Workshop(paint, outline=3, bevel=4)


def both_sides(*drawing):
    return svg.mirrored(*drawing, scale=(1, -1))


def symmetric(radius, *points):
    """The closed path of which the points are the upper half, from the rear to the front."""
    return rounded(radius, *points, *((x, -y) for x, y in reversed(points) if y))


def cannon(w, tip, width, y=0):
    barrel = w.tube(8, tip - 4, width, w.metal, y) + w.tube(14, 36, width + 5, w.trim, y)
    return barrel + w.tube(tip - 14, tip, width + 6, w.trim, y)


def _from(stage, first, *drawing):
    """Parts that a tank has from its stage `first` on."""
    return svg.group(*drawing) if stage >= first else ""


def _badge_colour(w, stage):
    """The last stage wears gold."""
    return ACTION if stage == STAGES[-1] else w.trim


def _ironside(w, stage):
    edge = _badge_colour(w, stage)
    hull = [
        _from(stage, 3, both_sides(w.block(-60, -25, 17, 22, w.metal, 6))),
        _from(stage, 4, w.plate(symmetric(3, (44, -30), (44, -48), (54, -46), (63, -20), (65, 0)), edge)),
        w.armour(symmetric(6, (-48, -28), (34, -28), (51, -17))),
        w.vents(-41, -13, 26, 2),
        w.seam("M33-26V26"),
        both_sides(w.lamp(41, -14, 4.5)),
        _from(stage, 2, both_sides(w.block(-32, -50, 64, 19, w.main), w.seam("M-11-48v15M11-48v15"))),
        _from(stage, 4, both_sides(w.block(-20, -55, 40, 10, edge))),
    ]
    rockets = w.missile(24, -35, 20, 7) + w.missile(24, -27, 20, 7) + w.block(-16, -41, 29, 21, edge)
    turret = [
        _from(stage, 2, w.block(-35, -14, 16, 28, w.trim)),
        _from(stage, 4, both_sides(rockets)),
        w.armour(symmetric(5, (-26, -13), (-15, -24), (12, -24), (27, -13))),
        w.ball(-2, 0, 14, w.trim),
        svg.star(-2, 0, 10, WHITE, outline=0, transform="rotate(90 -2 0)"),
    ]
    tip = 76 + 2 * stage
    gun = cannon(w, tip, 11, -9) + cannon(w, tip, 11, 9) if stage >= 3 else cannon(w, tip, 11 + 2 * stage)
    return Model(hull, Treads(104, 24, [(0, 35)]), turret, gun, tip)


def _nightjar(w, stage):
    edge = _badge_colour(w, stage)
    blade = w.plate(rounded(2, (14, -16), (-28, -56), (-56, -59), (-36, -42), (-30, -16)), edge)
    wing = w.armour(rounded(2, (22, -12), (-20, -43), (-50, -47), (-32, -26), (-30, -10)))
    hull = [
        _from(stage, 3, both_sides(w.plate(rounded(2, (46, -4), (24, -34), (12, -36), (20, -8)), edge))),
        _from(stage, 4, both_sides(blade)),
        _from(stage, 2, both_sides(wing, w.light_strip("M-2-24L-22-38L-36-40", 2.2))),
        both_sides(w.tube(-54, -36, 11, w.metal, -9), _from(stage, 3, w.lamp(-55, -9, 4.5))),
        w.armour(symmetric(3, (-38, 0), (-51, -27), (-8, -25), (66, 0)), svg.path("M20 0L70-8V8Z", w.trim, 0)),
        both_sides(w.light_strip("M16-11L36-5", 2.2)),
    ]
    turret = [
        _from(stage, 3, both_sides(w.plate(rounded(2, (4, -12), (-20, -27), (-33, -27), (-18, -6)), w.trim))),
        w.plate(symmetric(7, (-28, 0), (-12, -20), (34, 0)), w.trim),
        svg.path(symmetric(4, (-14, 0), (-7, -8), (16, 0)), w.glow, 2),
        svg.line("M-7-2L2-1", w.glow.light, 2.5),
    ]
    tip = 76 + 2 * stage

    def needle(y):
        return w.tube(6, tip - 8, 7, w.metal, y) + w.spike(tip - 13, y, 13, 0, w.glow) + w.tube(8, 40, 10, w.main, y)

    gun = needle(-7) + needle(7) if stage >= 3 else needle(0)
    return Model(hull, Treads(72, 20, [(-8, 29)]), turret, gun, tip, w.glow)


def _bulldog(w, stage):
    edge = _badge_colour(w, stage)
    horn = w.plate("M40-42Q56-62 70-40Q58-46 50-32Z", edge)
    hull = [
        _from(stage, 3, both_sides(w.spike(x, -51, 11, -90, SILVER) for x in (-22, -2, 18))),
        both_sides(w.tube(-56, -38, 12, w.metal, -17), _from(stage, 2, w.tube(-60, -38, 10, w.metal, -6))),
        w.armour(symmetric(8, (-45, -33), (42, -33))),
        w.vents(-38, -14, 28, 2),
        _from(stage, 2, both_sides(w.block(-32, -53, 60, 20, w.trim), w.rivets((-22, -43), (-2, -43), (18, -43)))),
        _from(stage, 2, (w.spike(54 - abs(y) / 5, y, 14, y / 3, SILVER) for y in (-33, -12, 12, 33))),
        _from(stage, 4, both_sides(horn)),
        w.plate(symmetric(4, (40, 0), (34, -51), (46, -49), (57, 0)), w.metal),
        w.rivets((43, -38), (46, -20), (46, 20), (43, 38)),
    ]
    turret = [
        _from(stage, 3, (w.spike(*svg.polar(26, turn), 13, turn - 90, SILVER) for turn in range(180, 361, 45))),
        w.ball(0, 0, 29, edge),
        w.rivets(*(svg.polar(24, turn) for turn in range(0, 360, 45))),
        w.armour(svg.circle_data(0, 0, 20)),
        w.ball(-3, 0, 9, w.metal),
    ]
    tip = 70 + 2 * stage

    def bell(flare, y=0, turn=0):
        cone = w.plate(f"M10-8H38Q52-8 {tip - 6} {-flare}V{flare}Q52 8 38 8H10Z", w.metal)
        return svg.group(cone, w.tube(tip - 9, tip, 2 * flare + 5, w.main), y=y, rotate=turn)

    flanks = _from(stage, 4, svg.group(both_sides(bell(9, -10, -17)), scale=0.86))
    gun = flanks + bell(12 + 2 * min(stage, 3))
    return Model(hull, Treads(92, 28, [(-2, 39)]), turret, gun, tip, hull_size=(148, 130), gun_width=84)


def _tempest(w, stage):
    edge = _badge_colour(w, stage)
    cell = w.ball(0, -44, 12, w.trim) + w.lamp(0, -44, 6.5)
    fin = w.plate("M-14-26Q-34-56-64-46Q-46-38-42-14Z", edge)
    hull = [
        _from(stage, 3, both_sides(fin)),
        _from(stage, 4, both_sides(w.plate("M18-26Q44-54 66-30Q50-32 42-12Z", edge))),
        _from(stage, 2, both_sides(cell)),
        w.armour(symmetric(34, (-52, -35), (54, -35)), svg.rect(-60, -7, 120, 14, w.trim, outline=0)),
        both_sides(w.light_strip("M32-23Q42-19 45-12", 3), w.light_strip("M-31-23Q-40-19-43-12", 3)),
    ]
    turret = [
        _from(stage, 3, both_sides(w.plate("M-24-12Q-14-40 22-30L40-19Q8-26-4-10Z", w.trim))),
        w.ball(0, 0, 24, w.trim),
        w.armour(svg.circle_data(0, 0, 18)),
        w.lamp(0, 0, 9 + stage / 2),
    ]
    tip = 72 + 4 * stage
    rings = range(2 + (stage + 1) // 2)
    step = (tip - 42) / len(rings)
    gun = [
        _from(stage, 4, both_sides(w.plate(f"M20-12Q48-32 {tip}-15Q50-21 30-6Z", edge))),
        w.tube(10, tip - 8, 8, w.metal),
        (w.tube(27 + ring * step, 35 + ring * step, 27 - ring * 3, w.glow) for ring in rings),
        w.lamp(tip - 8, 0, 7),
    ]
    return Model(hull, Treads(38, 22, [(-29, 34), (29, 34)]), turret, svg.group(*gun), tip, w.glow)


def _hornet(w, stage):
    edge = _badge_colour(w, stage)
    bands = svg.line("M-44-30Q-52 0-44 30M-26-34Q-34 0-26 34M30-30L42 0L30 30", w.trim, 8)
    wing = svg.path("M4-22Q-16-62-54-56Q-50-34-10-20Z", "#CFF1FF", 3, fill_opacity=0.85) + w.seam("M-6-25L-42-50")
    hull = [
        w.spike(-50, 0, 12 + 2 * stage, 180, w.trim),
        _from(stage, 2, both_sides(w.plate("M38-24Q62-28 66-8Q56-16 44-10Z", edge))),
        w.armour(symmetric(16, (-62, 0), (-42, -31), (0, -25), (34, -30), (60, 0)), bands),
        both_sides(w.lamp(45, -9, 4)),
        _from(stage, 3, both_sides(wing)),
    ]
    tubes = (2, 2, 3, 4)[stage - 1]
    width, front = 8 * tubes + 3, 14 + 3 * stage
    pod = [
        (w.missile(front + 20, -20.5 - 8 * tube, 24, 7.5) for tube in range(tubes)),
        w.block(-18, -15 - width, front + 18, width, w.main),
        svg.rect(-8, -14 - width, 7, width - 2, w.trim, outline=0),
        _from(stage, 2, svg.rect(5, -14 - width, 7, width - 2, w.trim, outline=0)),
    ]
    turret = [
        both_sides(*pod),
        w.armour(symmetric(5, (-23, 0), (-13, -18), (13, -18), (25, 0))),
        w.ball(-1, 0, 10, w.trim),
        w.lamp(-1, 0, 4.5),
    ]
    tip = 56 + 4 * stage
    gun = w.missile(tip, 0, 40, 10 + stage) + w.tube(8, 34, 16 + stage, w.trim)
    return Model(hull, Treads(90, 20, [(0, 33)]), turret, gun, tip, hull_size=(148, 124), turret_size=(116, 120))


def _longbow(w, stage):
    edge = _badge_colour(w, stage)
    leg = svg.line("M-34-22L-52-46", w.metal, 6, 3) + w.ball(-53, -47, 8, edge)
    hull = [
        _from(stage, 2, both_sides(leg)),
        _from(stage, 4, svg.group(both_sides(leg), x=-4, scale=(-1, 1))),
        w.armour(symmetric(5, (-55, -22), (38, -22), (56, -11))),
        w.seam("M36-20V20"),
        both_sides(w.lamp(44, -11, 3.5)),
        _from(stage, 3, both_sides(w.block(-26, -41, 46, 13, w.main))),
    ]
    turret = [
        w.block(-44, -11, 18, 22, w.trim),
        _from(stage, 2, w.tube(-12, 20, 10, w.metal, -23), w.lamp(21, -23, 4.5)),
        w.armour(symmetric(4, (-33, -19), (6, -19), (24, -10))),
        w.ball(-12, 0, 10, w.trim),
        w.light_strip("M7-7V7", 3),
    ]
    tip, span = 94 + 5 * stage, 14 + 8 * stage
    limb = w.plate(f"M68-5Q64 {8 - span} 34 {-span}Q52 {14 - span} 54-5Z", edge if stage == 4 else w.main)
    gun = [
        _from(stage, 3, both_sides(w.light_strip(f"M36 {2 - span}L18-4", 1.6), limb)),
        svg.rect(10, -4, tip - 18, 8, INK, outline=0),
        both_sides(w.plate(svg.path_data([(10, -9), (tip - 9, -9), (tip, -2.5), (10, -2.5)]), w.metal)),
        w.light_strip(f"M30 0H{tip - 8}", 2.4),
        (w.tube(x, x + 8, 22, w.trim) for x in (24, 58, 80)[: 1 + (stage + 1) // 2]),
    ]
    return Model(hull, Treads(110, 19, [(0, 28)]), turret, svg.group(*gun), tip, w.glow, gun_width=100)


_TANKS = {
    "ironside": _ironside,
    "nightjar": _nightjar,
    "bulldog": _bulldog,
    "tempest": _tempest,
    "hornet": _hornet,
    "longbow": _longbow,
}


def finished(model):
    """The model with each of its lists of parts joined into one drawing."""
    return model._replace(hull=svg.group(model.hull), turret=model.turret and svg.group(model.turret))


def tank_model(name, stage, paint):
    return finished(_TANKS[name](workshop(paint), stage))._replace(scale=1 + _GROWTH * (stage - 1))
