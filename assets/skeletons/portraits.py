"""The large tanks of the lobby. They idle on their springs, raise the gun and fire a salute."""

from art.tanks.paints import DEFAULT_SKIN, PAINTS
from art.tanks.parts import muzzle_flash
from art.tanks.profiles import pennant, pennant_mast, tank_profile
from art.tanks.views import ground_shadow
from tools import svg
from tools.palette import SILVER
from tools.skeleton import Skeleton

IDLE_TIME = 8
_PUFF = "M-20 18A13 13 0 0 1-22-6A15 15 0 0 1 4-19A13 13 0 0 1 24-3A14 14 0 0 1 12 20A22 22 0 0 1-20 18Z"
_PUFFS = 3
_PUFF_TIME = 2
_SWAYS = (0, 5, 8, 5, 0, -5, -8, -5)


def _add_painted_pictures(rig, prefix, profile, resolution):
    """Returns their names by part."""
    parts = {
        "hull": (708, 316, (0, -174), profile.hull),
        "turret": (450, 270, (-85, -317), profile.turret),
        "gun": (profile.length + 52, 196, (profile.length / 2 + 2, 0), profile.gun),
        "flash": (186, 160, (90, 0), svg.group(muzzle_flash(profile.flash), scale=3)),
    }
    return {
        part: rig.picture(f"{prefix}_{part}", width, height, drawing, centre=centre, resolution=resolution)
        for part, (width, height, centre, drawing) in parts.items()
    }


def add_shared_pictures(rig):
    """What all the tanks of one skeleton have in common."""
    rig.picture("shadow", 680, 56, ground_shadow(), centre=(-20, -2), resolution=0.5)
    rig.picture("mast", 24, 128, pennant_mast(), centre=(0, -56))
    rig.picture("puff", 72, 72, svg.shaded(_PUFF, SILVER, 6, 0))
    for sway in sorted(set(_SWAYS)):
        rig.picture(f"pennant{sway}", 104, 64, pennant(sway), centre=(-48, -80))


class Portrait:
    """One tank in a skeleton. Its bones and slots begin with its name; `bone` places it."""

    def __init__(self, rig, name, skins, resolution=1, **bone):
        self._name = name
        profiles = {skin: tank_profile(name, PAINTS[name][skin]) for skin in skins}
        self.pictures = {
            skin: _add_painted_pictures(rig, f"{name}_{skin}", profile, resolution)
            for skin, profile in profiles.items()
        }
        self._assemble(rig, profiles[skins[0]], self.pictures[skins[0]], resolution, bone)

    def _part(self, part):
        return f"{self._name}_{part}"

    def _assemble(self, rig, profile, pictures, resolution, bone):
        def at(point):
            return {"x": point[0], "y": -point[1]}

        part = self._part
        base = rig.place(part("base"), "shadow", **bone)
        hull = rig.bone(part("hull"), base)
        turret = rig.bone(part("turret"), hull)
        for index in range(_PUFFS):
            rig.place(part(f"puff{index}"), "puff", alpha=0, parent=base, **at(profile.exhaust))
        mast = rig.bone(part("mast"), turret, **at(profile.mast))
        rig.slot(part("pennant"), mast, "pennant0")
        rig.slot(mast, mast, "mast")
        cradle = rig.bone(part("cradle"), turret, rotation=profile.elevation, **at(profile.pivot))
        rig.place(part("smoke"), "puff", alpha=0, parent=cradle, x=profile.length + 20)
        rig.place(part("flash"), pictures["flash"], alpha=0, parent=cradle, x=profile.length - 16)
        rig.place(part("gun"), pictures["gun"], parent=cradle)
        rig.slot(turret, turret, pictures["turret"])
        rig.part(part("gear"), 610, 184, profile.gear, centre=(-20, -88), resolution=resolution, parent=base)
        rig.slot(hull, hull, pictures["hull"])

    def idle(self, animation, shot):
        """Fills an animation of `IDLE_TIME`, with the salute at the time `shot`."""
        part = self._part
        animation.bob(part("hull"), 2.5, times=8).bob(part("turret"), 1.5, times=8, phase=-0.15)
        animation.wave(part("mast"), "rotation", 2, 3, times=4)
        animation.flipbook(part("pennant"), [f"pennant{sway}" for sway in _SWAYS], times=12)
        for index in range(_PUFFS):
            for cycle in range(-1, IDLE_TIME // _PUFF_TIME):
                self._puff(animation, part(f"puff{index}"), (cycle + index / _PUFFS) * _PUFF_TIME)
        self._salute(animation, shot)

    @staticmethod
    def _puff(animation, puff, start):
        """One rise of a puff of exhaust, as far as it falls within the animation."""
        life = _PUFF_TIME - 0.01
        first, last = max(start, 0), min(start + life, IDLE_TIME)
        for time in (first, last) if first < last else ():
            age = (time - start) / life
            pose = {"position": (-36 * age, 110 * age), "scale": 0.25 + 0.8 * age, "alpha": 0.9 * (1 - age)}
            animation.key(puff, **{name: [(time, value)] for name, value in pose.items()})

    def _salute(self, animation, shot):
        def kick(reach, time):
            return [(shot, 0), (shot + 0.07, reach, "out"), (shot + time, 0, "inout")]

        part = self._part
        aim = [(shot - 1.1, 0), (shot - 0.3, 7, "back"), (shot + 0.7, 7), (shot + 1.7, 0, "inout")]
        animation.key(part("cradle"), rotation=aim).key(part("gun"), x=kick(-38, 0.6))
        animation.key(part("hull"), rotation=kick(1.8, 0.7), x=kick(-8, 0.7)).key(part("base"), x=kick(-10, 1.2))
        animation.key(part("flash"), alpha=[(0, 0), (shot, 1, "step"), (shot + 0.12, 1), (shot + 0.2, 0)])
        animation.grow(part("flash"), 0.4, 1, shot, shot + 0.12)
        animation.key(part("smoke"), alpha=[(shot + 0.1, 0), (shot + 0.2, 0.7), (shot + 1.2, 0)])
        animation.key(part("smoke"), position=[(shot, (0, 0)), (shot + 1.2, (50, 40), "out")])
        animation.grow(part("smoke"), 0.5, 1.6, shot, shot + 1.2)


def build(out):
    for name, paints in PAINTS.items():
        rig = Skeleton(f"spine/portrait/{name}")
        add_shared_pictures(rig)
        portrait = Portrait(rig, name, list(paints))
        usual = portrait.pictures[DEFAULT_SKIN]
        for skin, own in portrait.pictures.items():
            rig.skin(skin, {usual[part]: own[part] for part in own if skin != DEFAULT_SKIN})
        portrait.idle(rig.animation("default", IDLE_TIME), shot=3)
        rig.write(out)
